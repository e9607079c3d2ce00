// Frame timings: the percentile and mean arithmetic, what the engine records per frame, and the
// line the game prints with --stats.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/frame_stats.h"
#include "run_command.h"

namespace {

// Checks frame timings at three levels: the percentile and mean arithmetic on literal samples, an
// engine that fills a FrameStats through its stats pointer, and the finished game run as a child
// process whose output is searched for the stats line. Real timings differ from run to run, so
// nothing here expects a particular measured time. The engine and game tests look at frame counts,
// peak objects and which parts of the line appear.
TEST(FrameStats, NinetyNinthPercentileIsTheSampleThatNinetyNinePercentDoNotExceed) {
  auto ramp = [](int n) {
    std::vector<float> v;
    for (int i = n; i >= 1; --i) v.push_back(static_cast<float>(i));  // unsorted on purpose
    return v;
  };
  // The expected values fit a rank of 0.99 * n, rounded up, in the sorted samples. For 101 samples
  // that is 99.99, so rank 100, and the ramp holds the value 100 there. No samples give 0.
  const struct {
    std::vector<float> samples;
    double p99;
  } cases[] = {
      {{}, 0},
      {{4.5f}, 4.5},
      {ramp(100), 99},   // one sample in a hundred may be above
      {ramp(101), 100},  // the rank rounds up
      {ramp(1000), 990},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.samples.size());
    EXPECT_DOUBLE_EQ(engine::FrameStats::P99(c.samples), c.p99);
  }
  EXPECT_DOUBLE_EQ(engine::FrameStats::Mean(ramp(100)), 50.5);
  EXPECT_DOUBLE_EQ(engine::FrameStats::Mean({}), 0);
}

TEST(FrameStats, TheEngineRecordsEveryFrameAndDrawsOnlyWhenSomethingDraws) {
  engine::Engine e(1);
  engine::FrameStats stats;
  e.stats = &stats;
  for (int i = 0; i < 3; ++i) e.CreateObject("thing");
  e.Frame(1.0 / 60);
  EXPECT_EQ(stats.Frames(), 1u);
  EXPECT_EQ(stats.PeakObjects(), 3u);
  EXPECT_EQ(stats.Line(1, 1).find("draw"), std::string::npos) << "no draw hook, no draw times";

  int draws = 0;
  e.onDraw = [&](engine::Engine&) { ++draws; };
  e.SetSuspended(true);  // an advert's frames are frames too
  e.Frame(1.0 / 60);
  e.SetSuspended(false);
  e.Frame(1.0 / 60);
  // The suspended frame draws as well as counts, so two draws come from the two frames run since
  // the hook was set. The frame before the hook makes the third in the frame count below.
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(stats.Frames(), 3u);
  EXPECT_NE(stats.Line(1, 1).find("draw mean"), std::string::npos);
  EXPECT_GE(stats.P99UpdateMs(), 0);
}

TEST(FrameStats, TheGamePrintsOneLineAtExitOnlyWhenAsked) {
  const std::string game = std::string(BS_GAME_BINARY) + " --headless --level 1 --seed 3 --frames 120";
  // A folder of its own: suites of other builds run at the same time, and a replay left by one
  // of them is refused by this build.
  std::string folder = (std::filesystem::temp_directory_path() / "bs-stats-option-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::string dir = " --data-dir " + folder;
  const testsupport::CommandResult with = testsupport::RunCommand(game + dir + " --stats");
  ASSERT_EQ(with.status, 0) << with.output;
  EXPECT_NE(with.output.find("stats: frames 120, update mean "), std::string::npos) << with.output;
  EXPECT_NE(with.output.find("peak objects "), std::string::npos) << with.output;
  EXPECT_NE(with.output.find("2.0 s of game in "), std::string::npos) << with.output;
  EXPECT_EQ(with.output.find("draw"), std::string::npos) << "headless: nothing drawn";
  const testsupport::CommandResult without = testsupport::RunCommand(game + dir);
  ASSERT_EQ(without.status, 0) << without.output;
  EXPECT_EQ(without.output.find("stats:"), std::string::npos) << without.output;
  // A replay of the run prints it too: the same frames drawn by two builds compare.
  std::string replay;
  for (const auto& f : std::filesystem::directory_iterator(folder + "/replays"))
    replay = f.path().string();
  ASSERT_FALSE(replay.empty());
  const testsupport::CommandResult replayed =
      testsupport::RunCommand(std::string(BS_GAME_BINARY) + " --headless --stats --replay " + replay + dir);
  ASSERT_EQ(replayed.status, 0) << replayed.output;
  EXPECT_NE(replayed.output.find("stats: frames "), std::string::npos) << replayed.output;
  std::filesystem::remove_all(folder);
}

}  // namespace
