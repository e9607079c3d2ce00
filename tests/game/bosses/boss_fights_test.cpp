// Bosses 02 and 03 fought to the end by the pilot through the executable: the phases of each
// fight come in order and the level is won; the boss's theme plays from its arrival until it is
// gone, and the music gives way to the victory tune.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_command.h"

namespace {

constexpr const char* kBossTheme = "\"music\",\"theme\":\"BossTheme\"";
constexpr const char* kBattleTheme = "\"music\",\"theme\":\"BattleTheme\"";
constexpr const char* kNoMusic = "\"music\",\"theme\":null";

TEST(BossFights, ThePilotWinsBosses02And03WithTheirPhasesInOrder) {
  struct Case {
    const char* boss;
    std::vector<std::string> inOrder;
  };
  const std::vector<Case> cases{
      {"1",
       {"\"boss_spawned\"", kBossTheme, "\"poison_cloud_salvo\"", "\"dive\"", "\"neon_attack\"", "\"neon_rest\"",
        "\"boss_defeated\"", "\"boss_removed\"", kBattleTheme, kNoMusic, "\"level_won\""}},
      {"2",
       {"\"boss_spawned\"", kBossTheme, "\"bomb\"", "\"dive\"", "\"neon_ring\"", "\"neon_rest\"", "\"boss_defeated\"",
        "\"boss_removed\"", kBattleTheme, kNoMusic, "\"level_won\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("--boss ") + c.boss);
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-fight-XXXXXX").string();
    const std::string dir = mkdtemp(pattern.data());
    const testsupport::CommandResult r = testsupport::RunCommand(
        "'" BS_GAME_BINARY "' --headless --boss " + std::string(c.boss) +
        " --autoplay --invulnerable --seed 3 --frames 4800 --data-dir '" + dir + "' --events '" + dir + "/run.jsonl'");
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(dir + "/run.jsonl");
    std::stringstream s;
    s << in.rdbuf();
    const std::string events = s.str();
    std::size_t at = 0;
    for (const std::string& text : c.inOrder) {
      const std::size_t next = events.find(text, at);
      ASSERT_NE(next, std::string::npos) << text << " after byte " << at;
      at = next;
    }
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
