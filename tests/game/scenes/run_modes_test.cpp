#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "run_command.h"

namespace {

using GameRun = testsupport::CommandResult;

GameRun RunGame(const std::string& env, const std::string& args) {
  return testsupport::RunCommand(env + " '" BS_GAME_BINARY "' " + args);
}

class RunModes : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-run-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir;
};

TEST_F(RunModes, WithoutADisplayTheWindowModeSuggestsHeadlessAndFails) {
  // SDL would fall back to an off-screen window; the game must not.
  const GameRun r = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 1 --data-dir '" + dir + "/d'");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST_F(RunModes, HeadlessCreatesAMissingDataFolder) {
  const std::string data = dir + "/a/b/c";
  const GameRun r = RunGame("env -u DISPLAY", "--headless --frames 5 --ads ready --data-dir '" + data + "'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(RunModes, ADataFolderThatCannotBeMadeIsOneClearError) {
  std::ofstream(dir + "/file") << "x";
  const GameRun r = RunGame("", "--headless --frames 5 --data-dir '" + dir + "/file/save'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("data folder"), std::string::npos) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST_F(RunModes, AnEventLogThatCannotBeWrittenEndsTheRunWithStatusOne) {
  const GameRun r =
      RunGame("", "--headless --level 1 --frames 100000 --stats --data-dir '" + dir + "/d' --events /dev/full");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("Cannot write the event log '/dev/full'"), std::string::npos) << r.output;
  // The run stopped at the first line instead of playing its 100,000 frames.
  EXPECT_NE(r.output.find("stats: frames 1,"), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir + "/d/BubbleSiegeSave.save")) << "the quit path still saves";
}

TEST_F(RunModes, AMachineWithoutFontsIsOneClearError) {
  const std::string config = dir + "/fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  const GameRun r = RunGame("env FONTCONFIG_FILE='" + config + "'", "--frames 5 --data-dir '" + dir + "/d'");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("font"), std::string::npos) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST_F(RunModes, AnOptionIsNeverTakenAsTheValueOfAnother) {
  for (const std::string args : {"--data-dir --autoplay", "--events --headless", "--screenshot --frames 3",
                                 "--seed --autoplay", "--data-dir"}) {
    const GameRun r = RunGame("cd '" + dir + "' &&", "--headless --frames 1 " + args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
    EXPECT_NE(r.output.find("needs a value"), std::string::npos) << args << "\n" << r.output;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir)) << "no folder or file named after an option";
}

TEST_F(RunModes, TheEventLogAndScreenshotAreNeverWrittenOverAFileTheGameKeeps) {
  const std::string data = dir + "/data";
  // Two runs: a save, its last good copy and a replay to play.
  for (int run = 0; run < 2; ++run)
    ASSERT_EQ(RunGame("", "--headless --level 1 --frames 60 --data-dir '" + data + "'").status, 0);
  const std::string replay = std::filesystem::directory_iterator(data + "/replays")->path().string();
  const std::string save = data + "/BubbleSiegeSave.save";
  std::ifstream in(save);
  const std::string before((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(before.empty());
  std::filesystem::remove(data + "/leaderboard.txt");  // for the cases where it is not there yet
  std::filesystem::create_symlink(save, dir + "/link.jsonl");
  std::filesystem::create_symlink(data + "/leaderboard.txt", dir + "/dangling.jsonl");
  std::filesystem::create_hard_link(save, dir + "/hard.jsonl");
  std::filesystem::create_symlink(save, dir + "/shot.png");  // a picture's name, the save behind it
  const struct {
    const char* what;
    std::string cd, events;
    bool screenshot = false;
  } cases[] = {
      {"the save file", dir, save},
      {"a relative path", data, "BubbleSiegeSave.save"},
      {"a path through ..", data, "../data/./BubbleSiegeSave.save"},
      {"a symbolic link", dir, "link.jsonl"},
      {"a hard link", dir, "hard.jsonl"},
      {"the leaderboard, not there yet", dir, data + "/leaderboard.txt"},
      {"the preferences, not there yet", dir, data + "/BubbleSiegePreferences.xml"},
      {"a link to the leaderboard, not there yet", dir, "dangling.jsonl"},
      {"a set-aside copy", dir, save + ".unreadable-3"},
      {"the last good copy", dir, save + ".last-good"},
      {"a temporary file", dir, save + ".tmp-123"},
      {"a screenshot over the save", dir, "shot.png", true},
  };
  // A replay refuses them as a normal run does.
  for (const std::string& mode : {std::string(), " --replay '" + replay + "'"})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + mode);
      const GameRun r =
          RunGame("cd '" + c.cd + "' &&", "--headless --frames 60 --data-dir '" + data + "'" + mode + " " +
                                              (c.screenshot ? "--screenshot '" : "--events '") + c.events + "'");
      EXPECT_EQ(r.status, 2) << r.output;
      EXPECT_NE(r.output.find("names a file the game keeps"), std::string::npos) << r.output;
      std::ifstream now(save);
      EXPECT_EQ(std::string((std::istreambuf_iterator<char>(now)), {}), before);
    }
  EXPECT_FALSE(std::filesystem::exists(data + "/leaderboard.txt"));
  EXPECT_FALSE(std::filesystem::exists(data + "/BubbleSiegePreferences.xml"));
  // Any other name in the folder is fine.
  const GameRun r = RunGame("", "--headless --frames 5 --data-dir '" + data + "' --events '" + data + "/run.jsonl'");
  EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
