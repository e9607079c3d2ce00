#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_command.h"

namespace {

using GameRun = testsupport::CommandResult;

// The prefix goes in front of the program unquoted, so it can be an "env ..." call or a "cd ...
// &&"; an empty one is fine too. The single quotes keep a program path with spaces in one piece.
GameRun RunGame(const std::string& env, const std::string& args) {
  return testsupport::RunCommand(env + " '" BS_GAME_BINARY "' " + args);
}

class RunModes : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, which is why the pattern is a writable string and not a
    // literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-run-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir;
};

// All three variables are removed so that the result does not depend on the desktop or SDL
// settings of the machine running the test.
TEST_F(RunModes, WithoutADisplayTheWindowModeSuggestsHeadlessAndFails) {
  // SDL would fall back to an off-screen window; the game must not.
  const GameRun r = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 1 --data-dir '" + dir + "/d'");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
  // One newline in the whole output means that the message is a single line with nothing before or
  // after it.
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST_F(RunModes, HeadlessCreatesAMissingDataFolder) {
  // None of the three levels exists, so the parents have to be created as well as the last folder.
  const std::string data = dir + "/a/b/c";
  const GameRun r = RunGame("env -u DISPLAY", "--headless --frames 5 --ads ready --data-dir '" + data + "'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(RunModes, ADataFolderThatCannotBeMadeIsOneClearError) {
  // A plain file stands where a parent folder is needed. Unlike a folder without write permission,
  // this stops an administrator account too.
  std::ofstream(dir + "/file") << "x";
  const GameRun r = RunGame("", "--headless --frames 5 --data-dir '" + dir + "/file/save'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("data folder"), std::string::npos) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST_F(RunModes, AMachineWithoutFontsIsOneClearError) {
  // This configuration names no font folders, so fontconfig has no fonts to offer, whatever the
  // machine has installed.
  const std::string config = dir + "/fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  const GameRun r = RunGame("env FONTCONFIG_FILE='" + config + "'", "--frames 5 --data-dir '" + dir + "/d'");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("font"), std::string::npos) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

}  // namespace
