// Boss 03's attacks: the bomb loop and the bombs, the heal bursts, the neon ring and its turn,
// and the clean-up after its defeat.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "boss_test_support.h"
#include "game/bosses/boss03/game_boss03_bomb_attack.h"
#include "game/bosses/boss03/game_boss03_script.h"
#include "game/bosses/boss03/neon_circle_move.h"

namespace bosstest {
namespace {

class Boss03Test : public BossTest {
 protected:
  GameBoss03Script& Spawn03() { return SpawnBoss<GameBoss03Script>(GameBoss03Script::kTableIndex); }
  // Degrees of a piece's flight, anticlockwise from the x axis.
  static float Heading(const NeonCircleMove& piece) {
    const engine::Vec2 v = piece.neonCircle->velocity;
    return std::atan2(v.y, v.x) / engine::kDegToRad;
  }
};

TEST_F(Boss03Test, BombsComeEveryPointEightSecondsFromFiveSecondsAndHangOneSecondBeforeTheyFall) {
  Ship({0, -7});
  GameBoss03Script& boss = Spawn03();
  Seconds(4.9);
  EXPECT_TRUE(All<GameBoss03BombAttack>().empty());
  Seconds(0.2);
  const std::vector<GameBoss03BombAttack*> first = All<GameBoss03BombAttack>();
  ASSERT_EQ(first.size(), 1u);
  GameBoss03BombAttack& bomb = *first[0];
  Seconds(0.8);
  // It sticks to the release point under the boss while the boss patrols.
  const engine::GameObject& point = *engine.Find(names::kBombReleasePoint);
  EXPECT_EQ(bomb.gameObject().Position(), point.Position());
  EXPECT_NEAR(point.Position().y, boss.gameObject().Position().y - GameBoss03Script::kBombBelow, 1e-4f);
  EXPECT_FALSE(bomb.releaseBombFromBombPoint);
  Seconds(0.2);
  EXPECT_TRUE(bomb.releaseBombFromBombPoint);
  EXPECT_EQ(bomb.body->velocity, (engine::Vec2{0, -GameBoss03BombAttack::kFallSpeed}));
  EXPECT_EQ(All<GameBoss03BombAttack>().size(), 1u);
  Seconds(0.8);
  EXPECT_EQ(All<GameBoss03BombAttack>().size(), 2u);  // 6.8 s
  EXPECT_EQ(Count("\"bomb\""), 2);
}

TEST_F(Boss03Test, ABombExplodesInTheFrameItIsLowerThanTheShipEvenBeforeItsRelease) {
  struct Case {
    const char* what;
    float shipY;
    bool explodesAtOnce;
  };
  const std::vector<Case> cases{
      {"ship above the bomb", 11, true},
      {"ship below the bomb", -7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject& ship = Ship({3, c.shipY});
    GameBoss03Script& boss = Spawn03();
    engine::GameObject& o = engine.Spawn(boss.bomb, {0, 9});
    engine::Handle<engine::GameObject> handle = o.GetHandle();
    GameBoss03BombAttack& bomb = *o.GetComponent<GameBoss03BombAttack>();
    Frames(1);
    EXPECT_EQ(bomb.bombColliderOnOff, c.explodesAtOnce);
    EXPECT_EQ(bomb.bombExplosion->activeSelf(), c.explodesAtOnce);
    EXPECT_EQ(bomb.renderer->enabled, !c.explodesAtOnce);
    if (!c.explodesAtOnce) {
      // Released after 1 s, it falls at 4 units a second, whatever the ship's x.
      int frames = 0;
      while (!bomb.bombColliderOnOff && frames++ < 600) Frames(1);
      EXPECT_LT(o.Position().y, c.shipY);
      EXPECT_GT(o.Position().y, c.shipY - 0.1f);
    }
    Seconds(0.55);
    EXPECT_TRUE(handle);
    Seconds(0.1);
    EXPECT_FALSE(handle);  // 0.6 s of explosion
    engine.Destroy(boss.gameObject());
    engine.Destroy(ship);
    Frames(1);
  }
}

TEST_F(Boss03Test, BelowHalfHealthABurstIsSixtyTwoStepsOfTwicePassedLevelsThenFiveSecondsOfRest) {
  struct Case {
    const char* what;
    int levelsPassed;
    float from, after;  // health before and after one burst, of 4000
  };
  const std::vector<Case> cases{
      {"no level passed: nothing, but the effect shows", 0, 1000, 1000},
      {"ten levels passed: 62 × 20", 10, 600, 600 + 1240},
      {"capped at full health", 40, 1900, 4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStatics();
    LevelFinishTrueFalse.levelXStorage = 8;
    LevelFinishTrueFalse.totalLevelPassCount = c.levelsPassed;
    game::Events().lines.clear();
    GameBoss03Script& boss = Spawn03();
    boss.currentHealth = c.from;
    Frames(2);
    EXPECT_TRUE(boss.callHealJust1Time);
    EXPECT_TRUE(boss.bossHealParticles->activeSelf());
    Seconds(6.1);
    EXPECT_TRUE(boss.startHealing);  // step 61 of 62
    Seconds(0.2);
    EXPECT_FLOAT_EQ(boss.currentHealth, c.after);
    EXPECT_FALSE(boss.startHealing);
    EXPECT_FALSE(boss.bossHealParticles->activeSelf());
    EXPECT_EQ(Count("heal_rest"), 1);
    EXPECT_NE(game::Events().lines.find("\"value\":" + std::to_string(static_cast<int>(c.after))), std::string::npos);
    Seconds(4.8);
    EXPECT_EQ(Count("heal_burst"), 1);
    Seconds(0.3);
    // Still below half, the next burst follows at once; at half or above, none.
    EXPECT_EQ(Count("heal_burst"), c.after < 2000 ? 2 : 1);
    engine.Destroy(boss.gameObject());
    Frames(1);
  }
}

TEST_F(Boss03Test, ARingAttackIsElevenVolleysOfSixteenTurningFiveDegreesEachAndKeepsItsTurn) {
  GameBoss03Script& boss = Spawn03();
  StartHalfHealthAttack(boss);
  std::set<std::uint64_t> seen;
  std::vector<float> firstPieceHeadings;
  std::vector<double> volleys;
  const double start = engine.time.time;
  auto watch = [&] {
    Frames(1);
    bool volley = false;
    for (NeonCircleMove* piece : All<NeonCircleMove>()) {
      if (!piece->neonCircle) continue;  // its flight is set before its first frame
      if (!seen.insert(piece->gameObject().serial()).second) continue;
      volley = true;
      if (piece->pointName == names::kPoint01) firstPieceHeadings.push_back(Heading(*piece));
      EXPECT_NEAR(piece->neonCircle->velocity.Length(), 10, 1e-3f);
    }
    if (volley) volleys.push_back(engine.time.time - start);
  };
  do watch();
  while (!boss.startMovement && engine.time.time - start < 8);
  ASSERT_TRUE(boss.startMovement);  // the rest
  EXPECT_EQ(seen.size(), 176u);
  ASSERT_EQ(volleys.size(), 11u);
  // Each 0.18 s wait ends on the frame after 10.8 frames.
  EXPECT_NEAR(volleys.back() - volleys.front(), 10 * 22 * kFrame, 1e-3);
  EXPECT_EQ(boss.rotationAngle, 55);
  EXPECT_NEAR(engine.Find(names::kCenterPoint)->Euler().z, 55, 1e-4f);
  // The rest, the dive back to the bottom locator and the first volley of the next attack.
  while (volleys.size() < 12 && engine.time.time - start < 30) watch();
  ASSERT_EQ(firstPieceHeadings.size(), 12u);
  for (std::size_t i = 0; i < firstPieceHeadings.size(); ++i)
    EXPECT_NEAR(std::remainder(firstPieceHeadings[i] - firstPieceHeadings[0] - 5.0f * static_cast<float>(i), 360.0f), 0,
                0.05f)
        << "volley " << i + 1;
  EXPECT_GT(volleys[11] - volleys[10], 10);
  EXPECT_EQ(Count("neon_ring"), 2);
}

TEST_F(Boss03Test, PiecesThatLeaveUpwardsOrSidewaysGoOnceWellOutsideTheField) {
  GameBoss03Script& boss = Spawn03();
  StartHalfHealthAttack(boss);
  Seconds(1.5);
  ASSERT_FALSE(All<NeonCircleMove>().empty());
  // Ten units a second: by now the first volleys would be 30 units out.
  Seconds(3);
  const float reach = NeonCircleMove::kGoneMargin + 0.2f;  // a frame's flight
  for (NeonCircleMove* piece : All<NeonCircleMove>()) {
    const engine::Vec3 p = piece->gameObject().Position();
    EXPECT_LE(std::abs(p.x), field::kHalfWidth + reach) << p.x << ", " << p.y;
    EXPECT_LE(p.y, field::kHalfHeight + reach) << p.x << ", " << p.y;
  }
}

TEST_F(Boss03Test, AHealThatLiftsTheBossToHalfSendsItBackOnPatrolWhileTheRingGoesOn) {
  LevelFinishTrueFalse.totalLevelPassCount = 40;
  GameBoss03Script& boss = Spawn03();
  StartHalfHealthAttack(boss);  // one point below half: the first heal step lifts it
  Frames(3);
  EXPECT_GE(boss.currentHealth, 0.5f * boss.maxHealth);
  EXPECT_TRUE(boss.startMovement);
  EXPECT_TRUE(boss.callJust1Time);
  const engine::Vec3 firedFrom = boss.gameObject().Position();
  Seconds(1);
  EXPECT_NE(boss.gameObject().Position(), firedFrom);  // patrolling
  EXPECT_GT(boss.timeToDeployNeonAttack, 1);           // still firing
}

TEST_F(Boss03Test, BombsAndPiecesRemoveThemselvesAndTheHealingStopsAtTheDefeat) {
  Ship({0, -7});
  GameBoss03Script& boss = Spawn03();
  Seconds(5.1);
  StartHalfHealthAttack(boss);
  Seconds(0.5);
  ASSERT_FALSE(All<GameBoss03BombAttack>().empty());
  ASSERT_FALSE(All<NeonCircleMove>().empty());
  ASSERT_TRUE(boss.callHealJust1Time);
  boss.currentHealth = 1;
  Hit(tags::kProjectileBlue);
  ASSERT_TRUE(boss.gameBossDestroyed);
  EXPECT_FALSE(boss.bossHealParticles->activeSelf());
  Frames(1);
  EXPECT_TRUE(All<GameBoss03BombAttack>().empty());
  EXPECT_TRUE(All<NeonCircleMove>().empty());
  Seconds(2.8);
  EXPECT_TRUE(All<GameBoss03BombAttack>().empty());
  EXPECT_TRUE(All<NeonCircleMove>().empty());
  EXPECT_FALSE(boss.bossHealParticles->activeSelf());
}

}  // namespace
}  // namespace bosstest
