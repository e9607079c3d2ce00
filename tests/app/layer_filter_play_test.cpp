// The physics' layer filter leaves out only the pairs no trigger callback reads. If a behaviour
// forgot a tag in its list, some contact would go missing and the game would play differently:
// each scene here is played with the filter and again with every pair made, and the two event
// logs must be the same, byte for byte.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run_command.h"

namespace {

struct Scene {
  const char* name;
  const char* options;
};

// Waves of every early colour with drops and skills, a late slot, and each boss's attacks.
constexpr Scene kScenes[] = {
    {"Slot1", "--level 1 --seed 3 --frames 4000 --ads none"},
    {"Slot3", "--level 3 --seed 2 --frames 4000 --ads ready"},
    {"Slot7", "--level 7 --seed 5 --frames 4000 --invulnerable"},
    {"Boss0", "--boss 0 --seed 4 --frames 3000 --invulnerable"},
    {"Boss1", "--boss 1 --seed 4 --frames 3000 --invulnerable"},
    {"Boss2", "--boss 2 --seed 4 --frames 3000 --invulnerable"},
    {"Boss3", "--boss 3 --seed 4 --frames 3000 --invulnerable"},
    {"Boss4", "--boss 4 --seed 4 --frames 3000 --invulnerable"},
    {"Boss5", "--boss 5 --level 8 --seed 4 --frames 3000 --invulnerable"},
};

class LayerFilterPlayTest : public ::testing::TestWithParam<Scene> {
 protected:
  std::string Play(const std::string& more) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-filter-XXXXXX").string();
    const std::string dir = mkdtemp(pattern.data());
    const testsupport::CommandResult r = testsupport::RunCommand(
        "'" BS_GAME_BINARY "' --headless --autoplay " + std::string(GetParam().options) + more + " --data-dir '" +
        dir + "' --events '" + dir + "/run.jsonl'");
    EXPECT_EQ(r.status, 0) << r.output;
    std::ifstream in(dir + "/run.jsonl");
    std::stringstream s;
    s << in.rdbuf();
    std::filesystem::remove_all(dir);
    return s.str();
  }
};

TEST_P(LayerFilterPlayTest, TheGamePlaysTheSameWithEveryPairMade) {
  const std::string filtered = Play("");
  const std::string allPairs = Play(" --all-pairs");
  ASSERT_GT(filtered.size(), 1000u) << "the scene played";
  if (filtered == allPairs) return;
  std::size_t at = 0;
  while (at < filtered.size() && at < allPairs.size() && filtered[at] == allPairs[at]) ++at;
  const std::size_t line = filtered.rfind('\n', at) == std::string::npos ? 0 : filtered.rfind('\n', at) + 1;
  FAIL() << "the logs part at byte " << at << ":\n  filtered:  " << filtered.substr(line, 160)
         << "\n  all pairs: " << allPairs.substr(line, 160);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LayerFilterPlayTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace
