// The installed game: the install rules, running from anywhere on its own files, and --version.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "run_command.h"

namespace {

namespace fs = std::filesystem;

using testsupport::CommandResult;
using testsupport::RunCommand;

// Counts newline characters, so a last line without one is not counted.
long Lines(const std::string& s) { return std::count(s.begin(), s.end(), '\n'); }

// Each test gets its own temporary folder, holding the install prefix, the working folder and the
// save data, so TearDown removes everything in one call.
class InstalledGame : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "bs-install-XXXXXX").string();
    // mkdtemp writes the generated name over the XXXXXX in place, which is why pattern is a
    // non-const string.
    dir = mkdtemp(pattern.data());
    prefix = dir + "/prefix";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the installed game from a folder of its own, so nothing is found through the
  // working directory.
  CommandResult Play(const std::string& args) {
    fs::create_directories(dir + "/elsewhere");
    // DISPLAY is removed from the environment, so the run cannot lean on an X display of the
    // machine running the tests.
    return RunCommand("cd '" + dir + "/elsewhere' && env -u DISPLAY '" + prefix + "/bin/bubble-siege' " + args +
                    " --data-dir '" + dir + "/save'");
  }

  std::string dir, prefix;
};

TEST_F(InstalledGame, RunsFromAnotherFolderOnItsInstalledFilesOnly) {
  const CommandResult install = RunCommand("'" BS_CMAKE "' --install '" BS_BUILD_DIR "' --prefix '" + prefix + "'");
  ASSERT_EQ(install.status, 0) << install.output;
  for (const char* file : {"bin/bubble-siege", "share/bubble-siege/icon.bmp", "share/bubble-siege/sounds/PlayerShoot.wav",
                           "share/bubble-siege/sounds/MenuTheme.ogg", "share/bubble-siege/sounds/BattleTheme.ogg",
                           "share/bubble-siege/sounds/BossTheme.ogg",
                           "share/applications/bubble-siege.desktop", "share/icons/hicolor/scalable/apps/bubble-siege.svg",
                           "share/icons/hicolor/48x48/apps/bubble-siege.png",
                           "share/icons/hicolor/256x256/apps/bubble-siege.png"})
    EXPECT_TRUE(fs::is_regular_file(prefix + "/" + file)) << file;

  const CommandResult played = Play("--headless --frames 30 --level 1 --seed 3");
  EXPECT_EQ(played.status, 0) << played.output;

  // The build folder and the source tree still hold sounds; the installed game must not use them.
  fs::remove_all(prefix + "/share/bubble-siege/sounds");
  const CommandResult broken = Play("--headless --frames 30");
  EXPECT_EQ(broken.status, 1) << broken.output;
  EXPECT_EQ(Lines(broken.output), 1) << broken.output;
  EXPECT_NE(broken.output.find(prefix + "/share/bubble-siege/sounds"), std::string::npos) << broken.output;
}

TEST(Version, IsTheProjectVersionAndTheRevisionOfTheCheckout) {
  const CommandResult r = RunCommand("'" BS_GAME_BINARY "' --version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Lines(r.output), 1) << r.output;
  // With a start position of 0, rfind can match only at the beginning, so this checks a prefix.
  EXPECT_EQ(r.output.rfind("bubble-siege " BS_VERSION_NUMBER, 0), 0u) << r.output;
  const CommandResult rev = RunCommand("git -C '" BS_SOURCE_DIR "' rev-parse --short=12 HEAD");
  // The checks above have already run by now; only the revision comparison is skipped when git
  // cannot name a commit.
  if (rev.status != 0) GTEST_SKIP() << "not built from a git checkout";
  // The hash is cut before git's newline, and the searched text has no closing parenthesis, so
  // more may follow the hash in the version line.
  EXPECT_NE(r.output.find("(git " + rev.output.substr(0, rev.output.find('\n'))), std::string::npos) << r.output;
}

}  // namespace
