// The scripted-press, weekday, replay, screenshot and server options: what they read, the forms they
// refuse, and the clock a weekday gives the run.

#include "app/options.h"

#include <filesystem>

#include "app/platform_services.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both options fill one list, so a typing entry given between two presses keeps its place there;
// its typing flag tells it from a press.
TEST(PressOptions, PressesAndTypingAreKeptInOrder) {
  const app::ParseResult r =
      app::ParseOptions({"--press", "UpButtonBlue@120", "--type", "GemstoneInput=3@90", "--press", "a@b@7"});
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.options.presses.size(), 3u);
  EXPECT_EQ(r.options.presses[0].name, "UpButtonBlue");
  EXPECT_EQ(r.options.presses[0].frame, 120u);
  EXPECT_FALSE(r.options.presses[0].typing);
  EXPECT_EQ(r.options.presses[1].name, "GemstoneInput");
  EXPECT_EQ(r.options.presses[1].text, "3");
  EXPECT_TRUE(r.options.presses[1].typing);
  // The frame is split off at the last @: "a@b@7" is the name "a@b" at frame 7.
  EXPECT_EQ(r.options.presses[2].name, "a@b");
}

// Each row breaks one part of the form: no frame, no name, a frame of zero, one that is not a
// number or is negative, and for typing a missing equals sign, field name or frame.
TEST(PressOptions, MalformedPressesAreErrors) {
  const struct {
    const char* option;
    const char* value;
  } cases[] = {{"--press", "UpButtonBlue"}, {"--press", "@5"},        {"--press", "Name@0"},
               {"--press", "Name@x"},       {"--press", "Name@-3"},   {"--type", "Field@5"},
               {"--type", "=3@5"},          {"--type", "Field=3"}};
  for (const auto& c : cases) {
    const app::ParseResult r = app::ParseOptions({c.option, c.value});
    EXPECT_NE(r.error, "") << c.option << " " << c.value;
  }
  // Here the option is the last argument, so there is no value to parse at all.
  EXPECT_NE(app::ParseOptions({"--press"}).error, "");
}

// Letter case is ignored but the name must be whole: "SATURDAY" is read, while the short form
// "Mon" and the number "0" are refused.
TEST(WeekdayOption, ReadsADayNameInAnyCaseAndRefusesAnythingElse) {
  const struct {
    const char* text;
    std::optional<engine::DayOfWeek> day;
  } cases[] = {{"Monday", engine::DayOfWeek::Monday}, {"sunday", engine::DayOfWeek::Sunday},
               {"SATURDAY", engine::DayOfWeek::Saturday}, {"Mon", std::nullopt},
               {"0", std::nullopt},                        {"", std::nullopt}};
  for (const auto& c : cases) {
    const app::ParseResult r = app::ParseOptions({"--weekday", c.text});
    EXPECT_EQ(r.options.weekday, c.day) << c.text;
    // An error and a day exclude each other: a refused text must leave a message, and an accepted
    // one must leave none.
    EXPECT_EQ(r.error.empty(), c.day.has_value()) << c.text;
  }
  // Without the option the weekday stays unset, which is distinct from every real day.
  EXPECT_FALSE(app::ParseOptions({}).options.weekday.has_value());
}

// Follows the option past parsing: InstallServices has to give the engine a clock that reports the
// chosen day.
TEST(WeekdayOption, TheRunsClockReportsThatDay) {
  const std::string dir = (std::filesystem::temp_directory_path() / "bs-weekday-option").string();
  // Two days are tried because the machine's real weekday can equal at most one of them, so a
  // clock that ignored the option would fail.
  for (engine::DayOfWeek day : {engine::DayOfWeek::Sunday, engine::DayOfWeek::Wednesday}) {
    engine::Engine e;
    app::Options o;
    o.weekday = day;
    app::InstallServices(e, o, dir);
    EXPECT_EQ(e.services.clock->Today(), day);
  }
  std::filesystem::remove_all(dir);
}

TEST(Options, ReplayScreenshotAndServerArguments) {
  struct Case {
    std::vector<std::string> args;
    const char* error;  // part of the message; empty when accepted
  };
  const Case cases[] = {
      {{"--replay", "a.bsreplay", "--headless", "--events", "e.jsonl"}, ""},
      {{"--replay", "a.bsreplay", "--data-dir", "d", "--frames", "10", "--screenshot", "s.png"}, ""},
      {{"--replay"}, "needs a value"},
      {{"--replay", ""}, "needs a file name"},
      {{"--replay", "a.bsreplay", "--level", "2"}, "--level"},
      {{"--autoplay", "--replay", "a.bsreplay"}, "--autoplay"},
      {{"--replay", "a.bsreplay", "--seed", "4"}, "--seed"},
      {{"--replay", "a.bsreplay", "--ads", "none"}, "--ads"},
      {{"--replay", "a.bsreplay", "--press", "LevelsButton@5"}, "--press"},
      {{"--replay", "a.bsreplay", "--boss", "2"}, "--boss"},
      {{"--replay", "a.bsreplay", "--weekday", "Friday"}, "--weekday"},
      {{"--frames", "5", "--screenshot", "shot.bmp"}, ""},
      {{"--frames", "5", "--screenshot", "shot.jpg"}, ".png or .bmp"},
      {{"--frames", "5", "--screenshot", "png"}, ".png or .bmp"},
      {{"--server", "http://127.0.0.1:8080"}, ""},
      {{"--server", "https://board.example.org/"}, ""},
      {{"--server", "127.0.0.1:8080"}, "http://"},
      {{"--server", "http://"}, "http://"},
      {{"--server", "http://a b"}, "http://"},
      {{"--server", "http://host\ntoken=x"}, "http://"},
      {{"--replay", "a.bsreplay", "--server", "http://h"}, "--server"},
  };
  for (const Case& c : cases) {
    const app::ParseResult r = app::ParseOptions(c.args);
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    if (*c.error) {
      EXPECT_NE(r.error.find(c.error), std::string::npos) << joined << "-> '" << r.error << "'";
    } else {
      EXPECT_EQ(r.error, "") << joined;
    }
  }
}

}  // namespace
