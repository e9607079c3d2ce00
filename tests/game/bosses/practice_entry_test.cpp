// The practice entry --boss N, end to end through the executable.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_command.h"

namespace {

// Starts the game headless with a --boss argument and judges it by its exit status, its output,
// its event log and its save file. Tests that need files pass Data(), which points both the save
// and the log at a temporary directory made for that test and deleted after it. Runs within one
// test share that directory, so a later run meets the save of an earlier one.
testsupport::CommandResult PlayGame(const std::string& args) {
  return testsupport::RunCommand("'" BS_GAME_BINARY "' --headless " + args);
}

// Binary mode keeps the bytes as they are, which the comparison of two saves relies on.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class PracticeEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-practice-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Data() const { return " --data-dir '" + dir + "' --events '" + dir + "/run.jsonl'"; }
  std::string dir;
};

TEST_F(PracticeEntry, AWrongBossArgumentIsOneClearErrorWithTheUsage) {
  // The frame limit is appended to each entry, so the bare --boss is followed by another option
  // where its number should be. The last entry has a valid boss but a level that the practice
  // entry refuses.
  for (const char* args : {"--boss 6", "--boss -1", "--boss x", "--boss", "--boss 1 --level 3"}) {
    SCOPED_TRACE(args);
    const testsupport::CommandResult r = PlayGame(std::string(args) + " --frames 1");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--boss"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Usage"), std::string::npos) << r.output;
  }
}

// Without --level the boss stands in slot 4. Health grows with the slot: 500 * 4 = 2000 in the
// first case and 500 * 8 = 4000 in the second. No wave may be announced, since the run starts at
// the boss.
TEST_F(PracticeEntry, OpensSlotFourOrEightStraightAtTheChosenBoss) {
  struct Case {
    const char* args;
    const char* slot;
    const char* spawned;
  };
  const std::vector<Case> cases{
      {"--boss 3", "\"event\":\"boss_slot\",\"slot\":4,\"boss\":3", "\"index\":3,\"health\":2000"},
      {"--boss 0 --level 8", "\"event\":\"boss_slot\",\"slot\":8,\"boss\":0", "\"index\":0,\"health\":4000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ASSERT_EQ(PlayGame(std::string(c.args) + " --frames 3" + Data()).status, 0);
    const std::string events = Read(dir + "/run.jsonl");
    EXPECT_NE(events.find(c.slot), std::string::npos) << events;
    EXPECT_NE(events.find(c.spawned), std::string::npos) << events;
    EXPECT_EQ(events.find("wave_announced"), std::string::npos) << events;
  }
}

TEST_F(PracticeEntry, AWonPracticeRunEndsInOrderAndLeavesTheSaveUntouched) {
  ASSERT_EQ(PlayGame("--frames 60" + Data()).status, 0);  // a new game writes its first save
  const std::filesystem::path save = std::filesystem::path(dir) / "BubbleSiegeSave.save";
  ASSERT_TRUE(std::filesystem::exists(save));
  // The save has to be read before the practice run, which uses the same directory and could
  // otherwise change both sides of the comparison.
  const std::string before = Read(save);

  ASSERT_EQ(PlayGame("--boss 1 --autoplay --invulnerable --seed 3 --frames 4800" + Data()).status, 0);
  const std::string events = Read(dir + "/run.jsonl");
  std::size_t at = 0;
  for (const char* event : {"boss_spawned", "boss_defeated", "boss_removed", "level_won"}) {
    // Matching the key together with the name keeps a name that appears as some other value from
    // counting.
    const std::size_t next = events.find(std::string("\"event\":\"") + event + "\"", at);
    ASSERT_NE(next, std::string::npos) << event << " after byte " << at << "\n" << events;
    at = next;
  }
  EXPECT_EQ(Read(save), before);
}

}  // namespace
