// Finding the game's own files: installed beside bin/, else in the build folder.

#include "app/game_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  std::vector<std::string> made;  // under the temporary root; a trailing '/' makes a folder
  const char* found;              // the folder found, or nullptr
  const char* missing;            // with no folder found: the error names this
};

class GameFilesTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "bs-files-XXXXXX").string();
    root = mkdtemp(pattern.data());
    fs::create_directories(root + "/bin");
  }
  void TearDown() override { fs::remove_all(root); }
  std::string root;
};

TEST_P(GameFilesTest, FindsTheFirstPlaceOrNamesWhatIsMissing) {
  const Case& c = GetParam();
  for (const std::string& path : c.made) {
    if (path.back() == '/') {
      fs::create_directories(root + "/" + path);
    } else {
      fs::create_directories(fs::path(root + "/" + path).parent_path());
      std::ofstream(root + "/" + path) << "x";
    }
  }
  std::string error;
  const auto files = app::FindGameFiles(root + "/bin", error);
  if (c.found) {
    ASSERT_TRUE(files) << error;
    EXPECT_EQ(files->folder, root + "/" + c.found);
  } else {
    ASSERT_FALSE(files);
    EXPECT_NE(error.find(root + "/" + c.missing), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

const Case kCases[] = {
    {"Installed", {"share/bubble-siege/sounds/", "share/bubble-siege/icon.bmp"}, "share/bubble-siege", nullptr},
    {"BuildFolder", {"bin/share/bubble-siege/sounds/", "bin/share/bubble-siege/icon.bmp"}, "bin/share/bubble-siege",
     nullptr},
    {"InstalledComesFirst",
     {"share/bubble-siege/sounds/", "share/bubble-siege/icon.bmp", "bin/share/bubble-siege/sounds/",
      "bin/share/bubble-siege/icon.bmp"},
     "share/bubble-siege",
     nullptr},
    {"Nothing", {}, nullptr, "share/bubble-siege"},
    {"NoSounds", {"share/bubble-siege/icon.bmp"}, nullptr, "share/bubble-siege/sounds"},
    {"NoIcon", {"share/bubble-siege/sounds/"}, nullptr, "share/bubble-siege/icon.bmp"},
    // A broken installation is reported, not papered over by a build folder next to it.
    {"BrokenInstallBesideBuild",
     {"share/bubble-siege/", "bin/share/bubble-siege/sounds/", "bin/share/bubble-siege/icon.bmp"},
     nullptr,
     "share/bubble-siege/sounds"},
};

INSTANTIATE_TEST_SUITE_P(Places, GameFilesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
