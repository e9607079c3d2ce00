// Boss 01's attacks: the black-hole fan, the shurikens' cycle, the neon volleys and rest, and
// the clean-up after its defeat.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "boss_test_support.h"
#include "game/bosses/boss01/black_hole.h"
#include "game/bosses/boss01/game_boss01_script.h"
#include "game/bosses/boss01/neon_attack.h"
#include "game/bosses/boss01/shuriken_move.h"

namespace bosstest {
namespace {

class Boss01Test : public BossTest {
 protected:
  GameBoss01Script& Spawn01() { return SpawnBoss<GameBoss01Script>(GameBoss01Script::kTableIndex); }


  // Sends the boss below half health, standing on the bottom locator, so the neon attack begins.
  void StartNeonAttack(GameBoss01Script& boss) {
    boss.gameObject().SetPosition(engine.Find(names::kGameBossBottomLocator)->Position());
    boss.currentHealth = 0.5f * boss.maxHealth - 1;
  }
};

TEST_F(Boss01Test, AFanOfFiveEveryFiveSecondsIsHeldBackWhileTheNeonAttackHoldsIt) {
  GameBoss01Script& boss = Spawn01();
  // Seconds since the spawn and the fans seen by then.
  Seconds(4.9);
  EXPECT_EQ(Count("black_hole_fan"), 0);
  Seconds(0.2);
  EXPECT_EQ(Count("black_hole_fan"), 1);
  Frames(1);
  const std::vector<BlackHoleMove*> fan = All<BlackHoleMove>();
  ASSERT_EQ(fan.size(), kBlackHoles.size());
  for (std::size_t i = 0; i < fan.size(); ++i) EXPECT_EQ(fan[i]->body->velocity, kBlackHoles[i].velocity);
  boss.blackHoleAttOnOff = true;
  Seconds(5);
  EXPECT_EQ(Count("black_hole_fan"), 1);
  boss.blackHoleAttOnOff = false;
  Seconds(4.7);
  EXPECT_EQ(Count("black_hole_fan"), 1);
  Seconds(0.2);  // the next 5 s tick after the hold ended
  EXPECT_EQ(Count("black_hole_fan"), 2);
}

TEST_F(Boss01Test, EachShurikenRidesItsTimeThenAttacksAndReturnsInSixSecondTurns) {
  engine::GameObject& ship = engine.CreateObject(std::string(names::kPlayer));
  ship.SetPosition({1.5f, -7});
  Spawn01();
  const std::vector<ShurikenMove*> shurikens = All<ShurikenMove>();
  ASSERT_EQ(shurikens.size(), kShurikens.size());
  struct Turns {
    std::vector<double> attacks, returns;
  };
  std::vector<Turns> seen(shurikens.size());
  std::vector<bool> attacking(shurikens.size(), false), returning(shurikens.size(), false);
  const double start = engine.time.time;
  bool waitedOnTarget = true;
  while (engine.time.time - start < 21) {
    Frames(1);
    for (std::size_t i = 0; i < shurikens.size(); ++i) {
      ShurikenMove& s = *shurikens[i];
      const double t = engine.time.time - start;
      if (s.attackPlayer && !attacking[i]) seen[i].attacks.push_back(t);
      if (s.goBackToBoss && !returning[i]) seen[i].returns.push_back(t);
      attacking[i] = s.attackPlayer;
      returning[i] = s.goBackToBoss;
      // It flies at 18 units a second: well before the 6 s are over it waits on the target.
      if (s.attackPlayer && t > seen[i].attacks.back() + 3)
        waitedOnTarget = waitedOnTarget && s.gameObject().Position().XY() == s.playerPositionAtThatTime;
    }
  }
  EXPECT_TRUE(waitedOnTarget);
  for (std::size_t i = 0; i < shurikens.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const double ride = kShurikens[i].rideSeconds;
    ASSERT_EQ(seen[i].attacks.size(), 2u);
    ASSERT_EQ(seen[i].returns.size(), 1u);
    EXPECT_NEAR(seen[i].attacks[0], ride, 0.05);
    EXPECT_NEAR(seen[i].returns[0], ride + 6, 0.05);
    EXPECT_NEAR(seen[i].attacks[1], ride + 12, 0.05);
    EXPECT_EQ(shurikens[i]->playerPositionAtThatTime, (engine::Vec2{1.5f, -7}));
  }
}

TEST_F(Boss01Test, ANeonAttackIsTwentyOneVolleysOfFourThenTenSecondsOfPatrolThenAnotherDive) {
  GameBoss01Script& boss = Spawn01();
  StartNeonAttack(boss);
  std::set<std::uint64_t> arrows;
  std::vector<double> volleys;
  const double start = engine.time.time;
  bool heldBack = true;
  do {
    Frames(1);
    const std::size_t before = arrows.size();
    for (NeonAttackMove* a : All<NeonAttackMove>()) arrows.insert(a->gameObject().serial());
    if (arrows.size() > before) volleys.push_back(engine.time.time - start);
    if (!boss.startMovement) heldBack = heldBack && boss.blackHoleAttOnOff;
  } while (!boss.startMovement && engine.time.time - start < 10);
  ASSERT_TRUE(boss.startMovement);  // the patrol is handed back after the last volley
  EXPECT_TRUE(heldBack);
  EXPECT_FALSE(boss.blackHoleAttOnOff);
  EXPECT_EQ(arrows.size(), 84u);
  ASSERT_EQ(volleys.size(), 21u);
  EXPECT_NEAR(volleys.back() - volleys.front(), 20 * 0.3, 1e-3);
  EXPECT_EQ(boss.timeToDeployNeonAttack, 0);
  // The rest: 10 s of patrol without arrows, then the boss dives again.
  Seconds(9.9);
  EXPECT_TRUE(boss.startMovement);
  EXPECT_EQ(Count("neon_attack"), 1);
  Seconds(0.2);
  EXPECT_FALSE(boss.startMovement);
  EXPECT_FALSE(boss.callJust1Time);
}

TEST_F(Boss01Test, EveryAttackObjectRemovesItselfAfterTheDefeatAndNoFurtherDiveFollows) {
  engine::GameObject& ship = engine.CreateObject(std::string(names::kPlayer));
  ship.SetPosition({0, -7});
  GameBoss01Script& boss = Spawn01();
  Seconds(5.1);  // a fan is out
  StartNeonAttack(boss);
  Seconds(6.5);  // 21 volleys, now in the rest
  ASSERT_TRUE(boss.startMovement);
  ASSERT_FALSE(All<BlackHoleMove>().empty());
  ASSERT_FALSE(All<NeonAttackMove>().empty());
  ASSERT_EQ(All<ShurikenMove>().size(), 3u);
  boss.currentHealth = 1;
  Hit(tags::kProjectileBlue);
  ASSERT_TRUE(boss.gameBossDestroyed);
  Frames(1);
  EXPECT_TRUE(All<BlackHoleMove>().empty());
  EXPECT_TRUE(All<NeonAttackMove>().empty());
  EXPECT_TRUE(All<ShurikenMove>().empty());
  Seconds(12);  // past the end of the rest
  EXPECT_EQ(Count("neon_attack"), 1);
  EXPECT_EQ(Count("\"dive\""), 1);
  EXPECT_TRUE(All<NeonAttackMove>().empty());
}

}  // namespace
}  // namespace bosstest
