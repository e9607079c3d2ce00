// The starting values a replay keeps: whatever the per-run values were when a battle began, the
// replay puts them back exactly, without the test naming them one by one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "game/replay/replay_start_state.h"
#include "game/state/level_run.h"
#include "game/state/player_stats.h"
#include "game/state/process_statics.h"

namespace {

static_assert(std::is_trivially_copyable_v<LevelRunRecord> && std::is_trivially_copyable_v<PlayerStatsRecord>);

class ReplayStartState : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessStatics(); }
  void TearDown() override { ResetProcessStatics(); }
};

// Filling the records bytewise with 0x00 and then 0x01 (false/true, 0/16843009, 0/2.4e-38) moves
// every field off its launch value in one of the two rounds: a LevelRun flag or a field the save
// file leaves out that the replay does not carry comes back at its launch value and fails.
TEST_F(ReplayStartState, EveryPerRunValueComesBack) {
  for (const unsigned char byte : {0x00, 0x01}) {
    SCOPED_TRACE(static_cast<int>(byte));
    ResetProcessStatics();
    std::memset(static_cast<void*>(&LevelRun), byte, sizeof LevelRun);
    std::memset(static_cast<void*>(&PlayerStats), byte, sizeof PlayerStats);
    // The poison timings are tuning nothing writes, so no replay needs to carry them.
    const PlayerStatsRecord launch;
    PlayerStats.poisonActiveDuration = launch.poisonActiveDuration;
    PlayerStats.poisonDoDamageIntervals = launch.poisonDoDamageIntervals;
    PlayerStats.greenPrPoisonActiveTime = launch.greenPrPoisonActiveTime;
    const LevelRunRecord run = LevelRun;
    const PlayerStatsRecord stats = PlayerStats;
    const game::StartState state = game::CaptureStartState();
    // Not the table's own reset: a field missing from the table must come back wrong.
    LevelRun = {};
    PlayerStats = {};
    std::string why;
    ASSERT_TRUE(game::RestoreStartState(state, why)) << why;
    EXPECT_TRUE(LevelRun == run);
    EXPECT_TRUE(PlayerStats == stats);
  }
}

// The skill flags joined the starting values later: a replay without them starts with them off.
TEST_F(ReplayStartState, AReplayFromBeforeTheSkillFlagsStartsWithThemOff) {
  PlayerStats.prRedShoot = true;
  LevelRun.timesTapedSc = 3;
  game::StartState state = game::CaptureStartState();
  std::erase_if(state, [](const auto& value) { return value.first == "prRedShoot"; });
  ResetProcessStatics();
  PlayerStats.prRedShoot = true;
  std::string why;
  ASSERT_TRUE(game::RestoreStartState(state, why)) << why;
  EXPECT_FALSE(PlayerStats.prRedShoot);
  EXPECT_EQ(LevelRun.timesTapedSc, 3);
}

}  // namespace
