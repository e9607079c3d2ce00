// tools/check_includes.py on small trees: it passes includes that go down the layers and fails,
// naming the file, on one that goes up, on a cycle inside a layer, on a system header in game
// code and on a folder that belongs to no layer. This checkout itself passes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "run_command.h"

namespace {

const std::string kCheck = BS_SOURCE_DIR "/tools/check_includes.py";

// Every tree starts from these: each layer including the one below it.
const std::map<std::string, std::string> kDownwards{
    {"engine/engine.h", ""},
    {"platform/file_io.h", "#include \"engine/engine.h\"\n"},
    {"game/state/player_stats.h", "#include \"platform/file_io.h\"\n#include <vector>\n"},
    {"game/feedback/sound_manager.h", "#include \"game/state/player_stats.h\"\n"},
    {"game/level/level_x.h", "#include \"game/feedback/sound_manager.h\"\n#include \"game/player/pl_destroy.h\"\n"},
    {"game/player/pl_destroy.h", "#include \"game/state/player_stats.h\"\n"},
    {"game/scenes/battle.cpp", "#include \"game/level/level_x.h\"\n"},
    {"app/main.cpp", "#include \"game/scenes/battle.cpp\"\n#include <sys/wait.h>\n"},
};

class CheckIncludes : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-includes-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  testsupport::CommandResult Check(std::map<std::string, std::string> files) {
    std::filesystem::remove_all(root + "/src");
    files.insert(kDownwards.begin(), kDownwards.end());
    for (const auto& [path, text] : files) {
      const std::filesystem::path file = root + "/src/" + path;
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << text;
    }
    return testsupport::RunCommand("python3 '" + kCheck + "' --root '" + root + "'");
  }
  std::string root;
};

TEST_F(CheckIncludes, PassesDownwardsAndNamesWhatGoesWrong) {
  const struct {
    const char* what;
    std::map<std::string, std::string> extra;
    const char* message;  // empty: the tree passes
  } cases[] = {
      {"every include goes down", {}, ""},
      {"state reaches up into level",
       {{"game/state/player_stats.h", "#include \"game/level/level_x.h\"\n"}},
       "src/game/state/player_stats.h: includes game/level/level_x.h from a layer above src/game/state"},
      {"the platform reaches into the game",
       {{"platform/file_io.h", "#include \"game/state/player_stats.h\"\n"}},
       "src/platform/file_io.h: includes game/state/player_stats.h from a layer above src/platform"},
      {"two gameplay folders include each other",
       {{"game/player/pl_destroy.h", "#include \"game/level/level_x.h\"\n"}},
       "include cycle game/level -> game/player -> game/level:\n"
       "  src/game/level/level_x.h includes game/player/pl_destroy.h\n"
       "  src/game/player/pl_destroy.h includes game/level/level_x.h"},
      {"game code calls the system itself",
       {{"game/state/save_file_store.cpp", "#include <unistd.h>\n"}},
       "src/game/state/save_file_store.cpp: includes <unistd.h>: only src/platform reaches the operating system"},
      {"a folder the layers do not list", {{"game/frontend/button_handler.h", ""}}, "src/game/frontend is in no layer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const testsupport::CommandResult r = Check(c.extra);
    EXPECT_EQ(r.status, *c.message ? 1 : 0) << r.output;
    if (*c.message) {
      EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
  }
}

TEST_F(CheckIncludes, ThisCheckoutPasses) {
  const testsupport::CommandResult r = testsupport::RunCommand("python3 '" + kCheck + "'");
  EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
