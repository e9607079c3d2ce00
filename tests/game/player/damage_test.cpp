// Contacts with the ship: lethal tags, the effects and their timers, immunity, death and the
// end-of-level collider switch.

#include <string>
#include <vector>

#include "game/player/player_shoot.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "ship_test_support.h"

namespace {

using engine::Vec2;
using shiptest::ShipTest;

// Puts tagged objects onto a loaded ship and reads the outcome from the shared static flags, the
// active scene objects and the log. No advert is ready unless a test says so, which makes a lethal
// contact destroy the ship at once instead of opening the second-life offer.
class DamageTest : public ShipTest {
 protected:
  void SetUp() override {
    ShipTest::SetUp();
    Load();
  }
  // Something with `tag` on the ship for one physics step, then gone.
  void Touch(std::string_view tag) {
    engine::GameObject& o = Thing(tag, ShipAt());
    Frames(2);
    engine.Destroy(o);
    Frames(1);
  }
  // Both must be active: the explosion shows that the ship blew up, the lose scene that the level
  // ended with it.
  bool Dead() { return Active("PlayerExplosion") && Active("YouLoseScene"); }
};

class LethalTagTest : public DamageTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(LethalTagTest, WithoutAnAdvertTheShipIsDestroyedAtOnce) {
  // The skill and the vibration setting are switched on first, so that the skill's end and the
  // single vibration can be seen.
  PlayerStats.prRedShoot = true;
  PlayerStats.phoneVibrateOnOff = true;
  Touch(GetParam());
  EXPECT_TRUE(PlDestroy::destroyPlayer);
  EXPECT_TRUE(Dead());
  EXPECT_FALSE(Active("PlayerType01"));
  EXPECT_FALSE(Active("PlayerEngine"));
  EXPECT_FALSE(Active("StayAliveText"));
  EXPECT_FALSE(PlDestroy::playerCanMove);
  EXPECT_FALSE(PlayerShoot::playerCanShoot);
  EXPECT_FALSE(PlayerStats.prRedShoot);
  EXPECT_EQ(engine.services.vibrationCount, 1);
  EXPECT_EQ(Plays("PlayerExplode"), 1);
  EXPECT_EQ(Plays("GameOverSound"), 1);
  EXPECT_TRUE(Logged("\"event\":\"player_destroyed\",\"by\":\"" + std::string(GetParam()) + "\""));
  EXPECT_TRUE(Logged("\"event\":\"level_lost\""));
}

// The cases come from the game's own list, so a tag added there is tested without a change here.
// Each tag also becomes a test name and must be unique and made of characters valid in one.
INSTANTIATE_TEST_SUITE_P(Tags, LethalTagTest, ::testing::ValuesIn(tags::kTagsThatDestroyPlayer),
                         [](const auto& info) { return std::string(info.param); });

class HarmlessTagTest : public DamageTest, public ::testing::WithParamInterface<std::string_view> {};

// Only survival is checked, because several of these tags, such as glue and lightning, do have an
// effect on the ship.
TEST_P(HarmlessTagTest, OtherTagsNeverKill) {
  Touch(GetParam());
  EXPECT_FALSE(PlDestroy::destroyPlayer);
  EXPECT_TRUE(Active("PlayerType01"));
}

INSTANTIATE_TEST_SUITE_P(Tags, HarmlessTagTest,
                         ::testing::Values(tags::kPurpleShield, tags::kBossShield, tags::kHealPlusSign,
                                           tags::kProjectileBlue, tags::kGlueSplash, tags::kLightning,
                                           tags::kPinkProjectile, tags::kCancelShockWave, tags::kBottomEnemyTeleportUp),
                         [](const auto& info) { return std::string(info.param); });

// Each effect, how long it lasts after the last contact, and what shows it.
struct EffectCase {
  std::string_view tag;
  const char* kind;
  // Counted from the end of contact, in scaled game time.
  double seconds;
  bool (*hindered)();
};
// GoogleTest finds this by argument type and prints the kind in failure messages instead of raw
// bytes.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.kind; }


// The three checks share one meaning, true while hindered. The last two negate their flag because
// those flags are permissions.
bool Glued() { return PlDestroy::glueDetected; }
bool Stunned() { return !PlDestroy::playerCanMove; }
bool Silenced() { return !PlayerShoot::playerCanShoot; }

class EffectTest : public DamageTest, public ::testing::WithParamInterface<EffectCase> {};

// For glue, with 4 s, the second touch comes 2 s after the first and the check 3.6 s later. That
// is about 5.6 s after the first touch, when a timer that had not restarted would already have
// ended.
TEST_P(EffectTest, AnEffectLastsItsTimeAfterTheLatestContact) {
  const EffectCase& c = GetParam();
  Touch(c.tag);
  EXPECT_TRUE(c.hindered());
  EXPECT_TRUE(Logged(std::string("\"event\":\"effect\",\"kind\":\"") + c.kind + "\""));
  Seconds(c.seconds / 2);
  Touch(c.tag);  // restarts the timer
  const double second = engine.time.time;
  Seconds(c.seconds * 0.9);
  EXPECT_TRUE(c.hindered()) << "ended from the first contact";
  while (c.hindered()) Frames(1);
  // The tolerance covers the frames that Touch itself runs before the time is noted.
  EXPECT_NEAR(engine.time.time - second, c.seconds, 0.1);
  EXPECT_FALSE(PlDestroy::destroyPlayer);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectTest,
                         ::testing::Values(EffectCase{tags::kGlueSplash, "glue", 4, Glued},
                                           EffectCase{tags::kLightning, "lightning", 1, Stunned},
                                           EffectCase{tags::kPinkProjectile, "pink", 1, Silenced}),
                         [](const auto& info) { return std::string(info.param.kind); });

// The ship sits in the glue for 10 s, well past the 4 s limit, so contact must keep renewing the
// effect and the countdown may begin only on leaving.
TEST_F(DamageTest, ShipStaysSlowUntilFourSecondsAfterLeavingTheGlue) {
  engine::GameObject& glue = Thing(tags::kGlueSplash, ShipAt(), 1.0f);
  Seconds(10);
  EXPECT_TRUE(PlDestroy::glueDetected);
  engine.Destroy(glue);
  Frames(1);
  const double left = engine.time.time;
  while (PlDestroy::glueDetected) Frames(1);
  EXPECT_NEAR(engine.time.time - left, PlDestroy::kGlueSeconds, 0.05);
}

TEST_F(DamageTest, ACancelShockWaveEndsBothProjectileSkillsButNotTheShield) {
  PlayerStats.prRedShoot = PlayerStats.prGreenShoot = true;
  Touch(tags::kCancelShockWave);
  EXPECT_FALSE(PlayerStats.prRedShoot);
  EXPECT_FALSE(PlayerStats.prGreenShoot);
  EXPECT_TRUE(Logged("\"kind\":\"cancel\""));
  PlayerStats.prRedShoot = true;
  PlayerStats.shieldDeploy = true;
  Touch(tags::kCancelShockWave);
  EXPECT_TRUE(PlayerStats.prRedShoot) << "the shield ignores the wave too";
}

// The ship is destroyed while the 1 s stun is running. Waiting 1.5 s lets the stun's timer expire,
// and its ending must not hand control back.
TEST_F(DamageTest, LightningDoesNotGiveMovementBackToADestroyedShip) {
  Touch(tags::kLightning);
  Touch(tags::kBlackEnemy);
  Seconds(1.5);
  EXPECT_FALSE(PlDestroy::playerCanMove);
  EXPECT_FALSE(PlayerShoot::playerCanShoot);
}

struct ImmunityCase {
  const char* name;
  // One of the two pointers is null in each case, and the test checks before using it. This lets
  // one test set a flag in either record.
  bool PlayerStatsRecord::*playerFlag;
  bool LevelFinishTrueFalseRecord::*levelFlag;
};
void PrintTo(const ImmunityCase& c, std::ostream* os) { *os << c.name; }


class ImmunityTest : public DamageTest, public ::testing::WithParamInterface<ImmunityCase> {};

TEST_P(ImmunityTest, EveryContactPassesWithoutEffect) {
  if (GetParam().playerFlag) PlayerStats.*GetParam().playerFlag = true;
  if (GetParam().levelFlag) LevelFinishTrueFalse.*GetParam().levelFlag = true;
  PlayerStats.prGreenShoot = true;
  // With an advert ready, a lethal contact would open the offer rather than destroy the ship. That
  // is why StayAliveText is checked as well as destroyPlayer.
  ads->ready = true;
  for (std::string_view tag : {tags::kBlackEnemy, tags::kGlueSplash, tags::kLightning, tags::kPinkProjectile,
                               tags::kCancelShockWave, tags::kNeonProjectile})
    Touch(tag);
  EXPECT_FALSE(PlDestroy::destroyPlayer);
  EXPECT_FALSE(PlDestroy::glueDetected);
  EXPECT_TRUE(PlDestroy::playerCanMove);
  EXPECT_TRUE(PlayerShoot::playerCanShoot);
  EXPECT_TRUE(PlayerStats.prGreenShoot);
  EXPECT_FALSE(Active("StayAliveText"));
}

INSTANTIATE_TEST_SUITE_P(States, ImmunityTest,
                         ::testing::Values(ImmunityCase{"Shield", &PlayerStatsRecord::shieldDeploy, nullptr},
                                           ImmunityCase{"LevelFinished", nullptr, &LevelFinishTrueFalseRecord::playerFinishLevel}),
                         [](const auto& info) { return std::string(info.param.name); });

// This differs from the shield, which stops the effects too: here only death is ruled out.
TEST_F(DamageTest, InvulnerableRunsIgnoreLethalContactsButKeepEffects) {
  game::devOptions.invulnerable = true;
  Touch(tags::kBlackEnemy);
  Touch(tags::kGlueSplash);
  EXPECT_FALSE(PlDestroy::destroyPlayer);
  EXPECT_TRUE(PlDestroy::glueDetected);
}

TEST_F(DamageTest, AfterTheBossFallsNothingCanTouchTheShip) {
  // Set directly in place of a boss fight; the next frame acts on it.
  PlDestroy::bossDestoyedTurnOffCollider = true;
  Frames(1);
  EXPECT_FALSE(Ship().GetComponent<engine::Collider>()->isEnabled());
  Touch(tags::kNeonProjectile);
  EXPECT_FALSE(PlDestroy::destroyPlayer);
  // The switch is made once: a later frame does not turn the collider back on.
  Frames(3);
  EXPECT_FALSE(Ship().GetComponent<engine::Collider>()->isEnabled());
}

}  // namespace
