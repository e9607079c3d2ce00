// Boss 04: the shield cycle and what it stops, the special fan, the zig-zag arrows and their dart,
// the neon volleys and the clean-up after its defeat.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "boss_test_support.h"
#include "game/bosses/boss04/game_boss04_script.h"
#include "game/bosses/boss04/neon_attack04.h"
#include "game/bosses/boss04/fan_blade.h"
#include "game/level/pause_button.h"

namespace bosstest {
namespace {

// Checks boss 04 from outside: a test sets the boss's health or places a ship, steps simulated
// time, then compares public fields, live components and logged event counts with fixed
// expectations. Health picks the behaviour, with the shield cycle below 80 % and the neon attack
// below half, and a change written to currentHealth takes effect only when a later frame runs.
// Timings are bracketed by one check just before the moment and one just after. The case tables
// destroy their objects and run a frame at the end, so that the next case does not find the old
// ones.
class Boss04Test : public BossTest {
 protected:
  // Named as the director names it, so its arrows find it.
  GameBoss04Script& Spawn04(engine::Vec2 at = {0, 12}) {
    engine::GameObject& o = engine.Spawn(GameBossTable().at(GameBoss04Script::kTableIndex), at);
    // The name and the handle have to be in place before the first frame, because that frame
    // already runs the boss's own logic.
    o.name = std::string(names::kGameBoss04Clone);
    handle = o.GetHandle();
    Frames(1);
    return *o.GetComponent<GameBoss04Script>();
  }
  // A bare target: a name and a position, with no tag, collider or health added here. It is enough
  // for code that aims at the ship, not for contacts.
  engine::GameObject& Ship(engine::Vec2 at) {
    engine::GameObject& ship = engine.CreateObject(std::string(names::kPlayer));
    ship.SetPosition(at);
    return ship;
  }
  // Up means two things at once: the shield object is active and the component behind
  // thisGameBoss04 is off. The handle is tested first because the defeat destroys the shield.
  bool ShieldUp(const GameBoss04Script& boss) const {
    return boss.bossShield && boss.bossShield->activeSelf() && !boss.thisGameBoss04->isEnabled();
  }
};

TEST_F(Boss04Test, TheShieldCycleStartsInTheFirstFrameBelowEightyPercent) {
  struct Case {
    const char* what;
    float healthPercent;
    bool up;
  };
  for (const Case& c : std::vector<Case>{{"at exactly 80 %", 80, false}, {"just below", 79.9f, true}}) {
    SCOPED_TRACE(c.what);
    GameBoss04Script& boss = Spawn04();
    ASSERT_TRUE(boss.bossShield);
    EXPECT_FALSE(boss.bossShield->activeSelf());
    // The edge is exclusive: at 80 % of maxHealth the cycle stays off, at 79.9 % one frame is
    // enough to start it.
    boss.currentHealth = boss.maxHealth * c.healthPercent / 100;
    Frames(1);
    EXPECT_EQ(ShieldUp(boss), c.up);
    EXPECT_EQ(boss.bossShieldSprite->activeSelf(), c.up);
    EXPECT_EQ(boss.startShieldOnce, c.up);
    engine.Destroy(boss.gameObject());
    Frames(1);
  }
}

// Checks fall at 4.9, 5.1, 9.9 and 10.1 s after the shield rises, so both switches are held to
// about a tenth of a second. The two logged rises are those at 0 and 10 s.
TEST_F(Boss04Test, TheShieldIsUpFiveSecondsAndDownFiveAndFollowsTheBoss) {
  GameBoss04Script& boss = Spawn04();
  boss.currentHealth = 0.7f * boss.maxHealth;
  Frames(1);
  ASSERT_TRUE(ShieldUp(boss));
  Seconds(4.9);
  EXPECT_TRUE(ShieldUp(boss));
  // The boss keeps moving under the shield, so a small lag is allowed. Depth is left out of the
  // distance.
  EXPECT_LE((boss.bossShield->Position().XY() - boss.gameObject().Position().XY()).Length(), 0.3f);
  Seconds(0.2);
  EXPECT_FALSE(ShieldUp(boss));
  EXPECT_TRUE(boss.thisGameBoss04->isEnabled());
  Seconds(4.8);
  EXPECT_FALSE(ShieldUp(boss));
  Seconds(0.2);
  EXPECT_TRUE(ShieldUp(boss));
  EXPECT_EQ(Count("\"shield_up\""), 2);
}

TEST_F(Boss04Test, WhileShieldedShotsDoNothingButPoisonTicksGoOnAndCanDefeatIt) {
  GameBoss04Script& boss = Spawn04();
  // The order matters: a green hit on a raised shield does nothing, so no poison would be running
  // if this came after the health change.
  Hit(tags::kProjectileGreen);  // poisoned before the shield
  boss.currentHealth = 0.7f * boss.maxHealth;
  Frames(1);
  ASSERT_TRUE(ShieldUp(boss));
  // Read once the shield is up and compared after each hit, which also means that no poison tick
  // may fall during these three hits.
  const float shielded = boss.currentHealth;
  for (std::string_view tag : {tags::kProjectileBlue, tags::kProjectileRed, tags::kProjectileGreen}) {
    SCOPED_TRACE(tag);
    Hit(tag);
    EXPECT_FLOAT_EQ(boss.currentHealth, shielded);
  }
  // One point of health makes the first poison tick fatal, so the defeat can only come from the
  // poison while shots are blocked.
  boss.currentHealth = 1;
  Seconds(2);  // the first tick, 2 s after the green hit before the shield
  EXPECT_TRUE(boss.gameBossDestroyed);
  // Both outcomes count as removed: the handle is already empty, or the object is marked and goes
  // later.
  EXPECT_TRUE(!boss.bossShield || boss.bossShield->IsDestroying());
  EXPECT_FALSE(boss.bossShieldSprite->activeSelf());
  Seconds(3.1);
  EXPECT_FALSE(handle);
}

TEST_F(Boss04Test, ASpecialFanOfSevenEveryOneAndAHalfSecondsThatStandsStillInAPause) {
  Spawn04();
  Seconds(1.45);
  EXPECT_TRUE(All<SpecialAttMove>().empty());
  // Together with the wait above this brackets the 1.5 s mark. The extra frame lets the new pieces
  // run once before their velocity is read.
  Seconds(0.1);
  Frames(1);
  const std::vector<SpecialAttMove*> fan = All<SpecialAttMove>();
  ASSERT_EQ(fan.size(), kSpecialAtts.size());
  // Piece i is compared with table entry i, so the pieces must be listed in the order of
  // kSpecialAtts. Each pass runs a frame, and the later pieces must still have their table
  // velocity after it.
  for (std::size_t i = 0; i < fan.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(fan[i]->body->velocity, kSpecialAtts[i].velocity);
    const float before = fan[i]->gameObject().localEuler().z;
    Frames(1);
    EXPECT_NEAR(fan[i]->gameObject().localEuler().z - before, kSpecialAtts[i].turnDegrees, 1e-3);
  }
  // The flag is static and outlives the boss, so it is set back below. The pieces react in the
  // next frame, not at the assignment.
  PauseButton::pauseUnPauseGame = true;
  Frames(1);
  EXPECT_EQ(fan[0]->body->velocity, (engine::Vec2{0, 0}));
  PauseButton::pauseUnPauseGame = false;
  Seconds(1.5);
  EXPECT_EQ(Count("special_fan"), 2);
}

TEST_F(Boss04Test, EachArrowZigZagsDownItsRouteTurningAtEveryWaypointThenFalls) {
  Ship({0, -30});  // far below: no dart
  GameBoss04Script& boss = Spawn04({0, 3.2f});
  boss.moveSpeed = 0;  // the ladder rides with the boss; keep it still
  for (int number : {1, 2}) {
    SCOPED_TRACE(number);
    // Arrow 1 is the left prefab and takes route 0, arrow 2 the right one and route 1.
    const NeonAttack04Route& route = kNeonAttack04Routes[static_cast<std::size_t>(number - 1)];
    engine::GameObject& arrow = engine.Spawn(number == 1 ? boss.neonArrowLeft : boss.neonArrowRight, {0, 1.2f});
    NeonAttack04Move& move = *arrow.GetComponent<NeonAttack04Move>();
    std::vector<float> turns;
    // Stops when the arrow begins to fall, or after 600 frames, so that an arrow stuck on its
    // route fails the assertion below instead of hanging the test.
    for (int frame = 0; frame < 600 && !move.moveDown; ++frame) {
      const float before = arrow.localEuler().z;
      Frames(1);
      // A turn is noticed as a change of angle. The first waypoint's angle may equal the starting
      // one and show no change, so it is also recorded once moveTowardsPos[0] is set.
      if (arrow.localEuler().z != before || (turns.empty() && move.moveTowardsPos[0])) turns.push_back(arrow.localEuler().z);
    }
    ASSERT_TRUE(move.moveDown);
    EXPECT_FALSE(move.attackPlayer);
    // The route's last waypoint is where it starts to fall.
    EXPECT_EQ(arrow.Position().XY(), engine.Find(route.back().waypoint)->Position().XY());
    std::vector<float> expected;
    // Equal neighbours are merged because the loop above sees only changes: arrivals of 30, 30 and
    // -30 degrees would be seen as 30 and -30.
    for (const NeonAttack04Step& s : route)
      if (expected.empty() || s.arrivalDegrees != expected.back()) expected.push_back(s.arrivalDegrees);
    EXPECT_EQ(turns, expected);
    Frames(2);
    EXPECT_EQ(move.body->velocity, NeonAttack04Move::kFallVelocity);
    engine.Destroy(arrow);
  }
}

// The range is measured downwards, not in a straight line. The ship is 3 units to the side, so at
// 5.9 below it is about 6.6 away and still draws a dart, while at 6.1 below it does not.
TEST_F(Boss04Test, AnArrowDartsAtTheShipOnlyWhileTheShipIsWithinSixUnitsBelowTheBoss) {
  struct Case {
    const char* what;
    float shipBelowBoss;
    bool darts;
  };
  for (const Case& c : std::vector<Case>{{"5.9 below", 5.9f, true}, {"6.1 below", 6.1f, false}}) {
    SCOPED_TRACE(c.what);
    engine::GameObject& ship = Ship({3, 3.2f - c.shipBelowBoss});
    GameBoss04Script& boss = Spawn04({0, 3.2f});
    boss.moveSpeed = 0;
    engine::GameObject& arrow = engine.Spawn(boss.neonArrowLeft, {0, 1.2f});
    NeonAttack04Move& move = *arrow.GetComponent<NeonAttack04Move>();
    Frames(1);  // its first frame
    EXPECT_EQ(move.attackPlayer, c.darts);
    if (c.darts) {
      // Its first leg step comes before the dart, from where it then stands.
      const engine::Vec2 d = (ship.Position().XY() - arrow.Position().XY()).Normalized();
      // The dart flies at 20 units a second along the unit vector to the ship, so each component
      // is 20 times that of d.
      EXPECT_NEAR(move.body->velocity.x, 20 * d.x, 1e-3);
      EXPECT_NEAR(move.body->velocity.y, 20 * d.y, 1e-3);
      EXPECT_NEAR(arrow.localEuler().z, 180 - move.angle, 1e-3);
      const engine::Handle<engine::GameObject> h = arrow.GetHandle();
      Seconds(3.05);
      EXPECT_FALSE(h);
    }
    engine.Destroy(ship);
    engine.Destroy(boss.gameObject());
    // In the case without a dart the arrow is still on its route and would otherwise reach the
    // next case.
    for (NeonAttack04Move* m : All<NeonAttack04Move>()) engine.Destroy(m->gameObject());
    Frames(1);
  }
}

TEST_F(Boss04Test, ANeonAttackIsTwentyOneVolleysOfTwoThenTheDefeatClearsTheArrowsButNotTheFan) {
  Ship({0, -30});
  GameBoss04Script& boss = Spawn04();
  // Standing at the bottom locator with health one point under half lets the neon attack begin
  // without waiting for the patrol to get there.
  boss.gameObject().SetPosition(engine.Find(names::kGameBossBottomLocator)->Position());
  boss.currentHealth = 0.5f * boss.maxHealth - 1;
  std::set<std::uint64_t> arrows;
  const double start = engine.time.time;
  do {
    Frames(1);
    // Serials are collected each frame because early arrows may be gone before the last volley.
    // The set counts each arrow once: 21 volleys of 2 make 42.
    for (NeonAttack04Move* a : All<NeonAttack04Move>()) arrows.insert(a->gameObject().serial());
  } while (!boss.startMovement && engine.time.time - start < 10);
  ASSERT_TRUE(boss.startMovement);
  EXPECT_EQ(arrows.size(), 42u);
  // 21 × 0.3 - 0.15 gives 6.15 s from the first frame to the return of movement.
  EXPECT_NEAR(engine.time.time - start, 21 * 0.3 - 0.15, 0.05);
  ASSERT_FALSE(All<SpecialAttMove>().empty());
  boss.currentHealth = 1;
  // Health this low also runs the shield cycle, and a shielded boss ignores shots. Switching the
  // component on lets the hit land whatever the phase.
  boss.thisGameBoss04->SetEnabled(true);
  Hit(tags::kProjectileBlue);
  ASSERT_TRUE(boss.gameBossDestroyed);
  // Counted before the frame that clears the arrows, so an equal count afterwards shows that the
  // fan pieces were spared.
  const std::size_t fanInFlight = All<SpecialAttMove>().size();
  Frames(1);
  EXPECT_TRUE(All<NeonAttack04Move>().empty());
  EXPECT_EQ(All<SpecialAttMove>().size(), fanInFlight);
  Seconds(12);
  EXPECT_EQ(Count("\"neon_attack\""), 1);
}

}  // namespace
}  // namespace bosstest
