// Replays through the game executable: a battle recorded in one run and replayed headless in
// another writes the same event log byte for byte; a refused file is one line and status 1.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/replay.h"
#include "game/state/build_settings.h"
#include "game/replay/replay_library.h"
#include "run_command.h"

namespace {

using GameRun = testsupport::CommandResult;

GameRun Game(const std::string& args) { return testsupport::RunCommand("env -u DISPLAY '" BS_GAME_BINARY "' " + args); }

std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The "frame" of an event line.
long FrameOf(std::string_view line) {
  const std::size_t at = line.find("\"frame\":");
  return at == std::string_view::npos ? -1 : std::atol(std::string(line.substr(at + 8, 12)).c_str());
}
long LastFrame(const std::string& log) {
  const std::size_t end = log.find_last_not_of('\n');
  if (end == std::string::npos) return -1;
  const std::size_t start = log.rfind('\n', end);
  return FrameOf(std::string_view(log).substr(start == std::string::npos ? 0 : start + 1));
}
// Where the first line after `frame` begins (the log's size when there is none).
std::size_t LinesUpToFrame(const std::string& log, long frame) {
  for (std::size_t at = 0; at < log.size();) {
    const std::size_t end = std::min(log.find('\n', at), log.size());
    if (FrameOf(std::string_view(log).substr(at, end - at)) > frame) return at;
    at = end + 1;
  }
  return log.size();
}

// The text of a recorded starting value.
std::string& value(engine::Replay& r, std::string_view name) {
  for (auto& [k, v] : r.startState)
    if (k == name) return v;
  ADD_FAILURE() << "no starting value " << name;
  return r.startState.front().second;
}

class ReplayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-replay-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // The one replay the recorded run left.
  std::string OnlyReplay() {
    const auto list = game::ListReplays(dir + "/data");
    EXPECT_EQ(list.size(), 1u);
    return list.empty() ? std::string() : list[0].path;
  }
  std::string dir;
};

TEST_F(ReplayRun, AReplayedBattleWritesTheSameEventLog) {
  struct Case {
    const char* name;
    const char* args;
    const char* result;
    const char* mustContain;  // shows the case is the battle it claims to be
  };
  std::string tutorial = "--seed 7 --autoplay --frames 1700 --press HowToPlayButton@90 --press StartTutorialButton@150";
  for (int f : {240, 280, 320, 360, 400, 440, 480, 600}) tutorial += " --press blackBackgroundButton@" + std::to_string(f);
  tutorial += " --press TutorialFinishButton@1500";
  const Case cases[] = {
      // The pilot takes the second-life advert (the game waits under it) and goes on to win.
      {"win after a second life", "--level 2 --seed 3 --autoplay --frames 5540", "won", "\"offer_taken\""},
      {"loss, no adverts", "--level 2 --seed 10 --autoplay --ads none --frames 3290", "lost", "\"level_lost\""},
      {"left in the middle, no adverts", "--level 2 --seed 11 --autoplay --ads none --frames 900", "left",
       "\"wave_spawned\""},
      {"boss practice", "--boss 2 --seed 5 --autoplay --frames 1200", "left", "\"boss_health\""},
      // From the menu into the how-to-play level and back.
      {"how-to-play level", tutorial.c_str(), "left", "\"finished\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir + "/data");
    const GameRun played = Game(std::string("--headless ") + c.args + " --data-dir '" + dir + "/data' --events '" + dir +
                            "/played.jsonl'");
    ASSERT_EQ(played.status, 0) << played.output;
    const std::string file = OnlyReplay();
    ASSERT_FALSE(file.empty());
    engine::Replay replay;
    std::string why;
    ASSERT_TRUE(game::LoadReplay(file, replay, why)) << why;
    EXPECT_EQ(replay.result, c.result);

    const GameRun replayed = Game("--headless --replay '" + file + "' --data-dir '" + dir + "/other' --events '" + dir +
                              "/replayed.jsonl'");
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    std::string original = Slurp(dir + "/played.jsonl");
    const std::string replayedLog = Slurp(dir + "/replayed.jsonl");
    // A replay begins where its battle scene loads; before that the original run logged the
    // loading scene and, from the menu, the menu's own events.
    const std::string first = replayedLog.substr(0, replayedLog.find('\n') + 1);
    ASSERT_NE(first.find("\"event\":\"scene_loaded\""), std::string::npos) << first;
    const std::size_t battleStart = original.find(first);
    ASSERT_NE(battleStart, std::string::npos) << "the original run never loaded the replay's first scene";
    original.erase(0, battleStart);
    // It ends with the battle's last frame; the original run may go on in the menu it returned to.
    original.erase(std::min(original.size(), LinesUpToFrame(original, LastFrame(replayedLog))));
    EXPECT_NE(original.find(c.mustContain), std::string::npos);
    EXPECT_TRUE(original == replayedLog) << "the replay's event log differs";
    // A replay leaves the player's folders alone: no save, no replay of the replay.
    EXPECT_FALSE(std::filesystem::exists(dir + "/other/BubbleSiegeSave.save"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/other/replays"));
  }
}

TEST_F(ReplayRun, ARefusedReplayIsOneLineAndStatusOne) {
  ASSERT_EQ(Game("--headless --level 1 --seed 2 --frames 200 --data-dir '" + dir + "/data'").status, 0);
  const std::string good = Slurp(OnlyReplay());
  engine::Replay other;
  std::string why;
  ASSERT_TRUE(engine::DecodeReplay(good, other, why));
  other.gameVersion = "0.0.1";
  const std::string oldGame = engine::EncodeReplay(other);
  other.gameVersion = build_settings::kGameVersion;
  other.scene = "Scenes/Main";  // a menu is not a battle
  const std::string notABattle = engine::EncodeReplay(other);
  other.scene = "Scenes/Game";
  const engine::Replay sound = other;
  std::erase_if(other.startState, [](const auto& value) { return value.first == "levelNumber"; });
  const std::string missingValue = engine::EncodeReplay(other);
  // The good battle with one thing changed to what no run of the game ever had.
  const auto spoiled = [&](void (*spoil)(engine::Replay&)) {
    engine::Replay r = sound;
    spoil(r);
    return engine::EncodeReplay(r);
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() - 10), "truncated"},
      {"another game version", oldGame, "game version 0.0.1"},
      {"not a battle", notABattle, "Scenes/Main"},
      {"a starting value missing", missingValue, "lacks the starting value"},
      {"slot 1000", spoiled([](engine::Replay& r) { value(r, "levelNumber") = "1000"; }), "'levelNumber'"},
      {"boss 100", spoiled([](engine::Replay& r) { value(r, "boss") = "100"; }), "'boss'"},
      {"a counter at the int limit", spoiled([](engine::Replay& r) { value(r, "blackHoleNumber") = "2147483647"; }),
       "'blackHoleNumber'"},
      {"an infinite float", spoiled([](engine::Replay& r) { value(r, "gameBossBaseHealth") = "7f800000"; }),
       "'gameBossBaseHealth'"},
      {"a saved count past the save's range",
       spoiled([](engine::Replay& r) {
         std::string& save = value(r, "save");
         const std::size_t at = save.find("<playerStars>") + 13;
         save.replace(at, save.find('<', at) - at, "2000000000");
       }),
       "playerStars"},
      {"a time scale of 3.4e38", spoiled([](engine::Replay& r) { r.clock.time.timeScale = 3.4e38f; }), "time scale"},
      {"a game time of -1e300", spoiled([](engine::Replay& r) { r.clock.time.time = -1e300; }), "game time"},
      {"a 1 x 1 screen", spoiled([](engine::Replay& r) { r.screenWidth = r.screenHeight = 1; }), "screen size"},
      {"a physics step of 1e-30", spoiled([](engine::Replay& r) { r.clock.time.fixedDeltaTime = 1e-30f; }),
       "physics step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/refused.bsreplay";
    std::ofstream(path, std::ios::binary) << c.bytes;
    const GameRun r = Game("--headless --replay '" + path + "' --data-dir '" + dir + "/other'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
  }
  const GameRun missing = Game("--headless --replay '" + dir + "/none.bsreplay'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("cannot be read"), std::string::npos) << missing.output;
}

}  // namespace
