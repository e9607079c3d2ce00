// Boss 05: the side spikes and their alerts, the flash cycle and its line bundles, the bundles'
// swing, the lightning series at the centre point and the clean-up after its defeat.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "boss_test_support.h"
#include "game/bosses/boss05/destroy_lightning_red_line.h"
#include "game/bosses/boss05/game_boss05_script.h"
#include "game/bosses/boss05/neon_attack05_sc.h"
#include "game/bosses/boss05/spike05_sc.h"

namespace bosstest {
namespace {

// Runs boss 05 through its health phases and measures what it puts into the scene: spikes from the
// first frame, falling line bundles below about 75 % of health, and lightning salvoes at the
// centre point when health is lower still. Tests write currentHealth, step time, then compare
// positions, angles and event counts. Where an attack has a rhythm, the test samples the scene
// every frame and rebuilds the timeline from what appears and disappears. Spawned pieces can
// outlive the boss object, so case loops remove them too.
class Boss05Test : public BossScenePointsTest {
 protected:
  GameBoss05Script& Spawn05(engine::Vec2 at = {0, 12}) {
    return SpawnBoss<GameBoss05Script>(GameBoss05Script::kTableIndex, at);
  }
  // Counts the names that have an object, from 0 to 6. Two objects of one name still count once.
  int Named(const std::array<std::string_view, 6>& objectNames) const {
    int n = 0;
    for (std::string_view name : objectNames) n += engine.Find(name) ? 1 : 0;
    return n;
  }
};

TEST_F(Boss05Test, ASpikeEveryTwoSecondsFromTheFirstFrameAimedAtTheShipUnderAHalfSecondAlert) {
  engine::GameObject& ship = engine.CreateObject(std::string(names::kPlayer));
  ship.SetPosition({1, -7});
  GameBoss05Script& boss = Spawn05();
  std::vector<Spike05Sc*> spikes = All<Spike05Sc>();
  ASSERT_EQ(spikes.size(), 1u);
  // The side is the boss's own draw, so the test reads leftOrRight and follows it: 1 is the right
  // side, anything else the left.
  engine::GameObject& alert = *(boss.leftOrRight == 1 ? boss.rightSide : boss.leftSide);
  const engine::GameObject& place = *(boss.leftOrRight == 1 ? boss.rightSidePos : boss.leftSidePos);
  EXPECT_TRUE(alert.activeSelf());
  EXPECT_EQ(alert.Position(), place.Position());
  // Read before more time passes, since the expected offset, direction and angle all start from
  // the point where the spike appeared.
  const engine::Vec2 from = spikes[0]->gameObject().Position().XY();
  // The spike starts 5 units further out than the alert's place, to the right on the right side
  // and to the left on the left.
  EXPECT_FLOAT_EQ(from.x, place.Position().x + (boss.leftOrRight == 1 ? 5 : -5));
  EXPECT_LE(std::abs(from.y - place.Position().y), 10);
  const engine::Vec2 d = (ship.Position().XY() - from).Normalized();
  EXPECT_NEAR(spikes[0]->body->velocity.x, 10 * d.x, 1e-4);
  EXPECT_NEAR(spikes[0]->body->velocity.y, 10 * d.y, 1e-4);
  // Its picture points up at 0°: lower ship, half a turn more.
  const float expectedTurn = ship.Position().y < from.y ? 180 - spikes[0]->angle : -spikes[0]->angle;
  EXPECT_FLOAT_EQ(spikes[0]->gameObject().localEuler().z, expectedTurn);
  Seconds(0.45);
  EXPECT_TRUE(alert.activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(alert.activeSelf());
  Seconds(1.4);
  // The pattern has no closing quote, so it matches any event name that begins with spike_. The
  // checks at about 1.95 and 2.05 s bracket the second spike.
  EXPECT_EQ(Count("\"spike_"), 1);
  Seconds(0.1);
  EXPECT_EQ(Count("\"spike_"), 2);
}

TEST_F(Boss05Test, FlashesStartJustBelowTheEdgeAndCycleSixSecondsActiveFourCalm) {
  struct Case {
    const char* what;
    float healthOfMax;  // as a fraction of maxHealth
    bool flashes;
  };
  for (const Case& c : std::vector<Case>{{"at max / 1.33", 1 / 1.33f, false}, {"just below", 0.75f, true}}) {
    SCOPED_TRACE(c.what);
    GameBoss05Script& boss = Spawn05();
    // The edge is set by the division itself. Multiplying maxHealth by a rounded 1 / 1.33 could
    // land a hair to the wrong side of it.
    boss.currentHealth = boss.maxHealth / 1.33f;
    if (c.flashes) boss.currentHealth = c.healthOfMax * boss.maxHealth;
    Frames(1);
    EXPECT_EQ(boss.neonFlash->activeSelf(), c.flashes);
    EXPECT_EQ(All<NeonAttack05Sc>().size(), c.flashes ? 2u : 0u);
    if (c.flashes) {
      std::set<std::uint64_t> bundles;
      double lastBundle = 0;
      const double start = engine.time.time;
      // Samples before stepping, so the pair from the first active frame is counted. It ends at
      // 9.9 s, still inside the calm that lasts until 10 s.
      while (engine.time.time - start < 9.9) {
        for (NeonAttack05Sc* b : All<NeonAttack05Sc>())
          if (bundles.insert(b->gameObject().serial()).second) lastBundle = engine.time.time - start;
        Frames(1);
      }
      // Pairs 0.7 s apart over the 6 s of blinking, the first in the first active frame.
      EXPECT_EQ(bundles.size(), 2u * 9);
      EXPECT_LT(lastBundle, 6);
      EXPECT_FALSE(boss.neonFlash->activeSelf());  // calm
      // Crosses the 10 s mark, 6 active and 4 calm, where the second cycle logs its start.
      Seconds(0.2);
      EXPECT_EQ(Count("\"neon_flashes\""), 2);
    }
    engine.Destroy(boss.gameObject());
    // Bundles are objects of their own and do not go with the boss, so they would spoil the next
    // case's count.
    for (NeonAttack05Sc* b : All<NeonAttack05Sc>()) engine.Destroy(b->gameObject());
    Frames(1);
  }
}

TEST_F(Boss05Test, ABundleFallsAndSwingsItsLinesThreeDegreesAPhysicsStep) {
  GameBoss05Script& boss = Spawn05();
  engine::GameObject& bundle = engine.Spawn(boss.neonLines, {0, 0});
  NeonAttack05Sc& swing = *bundle.GetComponent<NeonAttack05Sc>();
  std::vector<float> seen;
  while (seen.size() < 30) {
    const float before = swing.angle;
    Frames(1);
    // A frame need not contain a physics step, so only changes are recorded. Two steps in one
    // frame would skip a value and break the comparison.
    if (swing.angle != before) seen.push_back(swing.angle);
  }
  std::vector<float> expected;
  // The swing goes 3 to 21 in 7 values, back through 18 to -21 in 14, then up again from -18. The
  // last 9 of the 30 values end at 6.
  for (float a = 3; a <= 21; a += 3) expected.push_back(a);
  for (float a = 18; a >= -21; a -= 3) expected.push_back(a);
  for (float a = -18; expected.size() < 30; a += 3) expected.push_back(a);
  EXPECT_EQ(seen, expected);
  EXPECT_FLOAT_EQ(swing.neonLine02->localEuler().z, -swing.neonLine01->localEuler().z);
  EXPECT_EQ(swing.body->velocity, NeonAttack05Sc::kVelocity);
  // It really falls, lines and all, and goes at the bottom edge.
  const float y = bundle.Position().y;
  Seconds(0.5);
  // 7.5 units in half a second is 15 a second. The margin is a little more than one frame's fall
  // of 0.25.
  EXPECT_NEAR(bundle.Position().y, y - 7.5f, 0.35f);
  EXPECT_NEAR(swing.neonLine01->Position().y, bundle.Position().y, 1e-4);
  engine.CreateObject("bottom").tag = std::string(tags::kBottomEnemyTeleportUp);
  engine::GameObject& edge = *engine.Find("bottom");
  // The edge lies 1.5 units under the bundle, which falls about 3 units in the 0.2 s below and so
  // must meet it.
  edge.SetPosition({0, bundle.Position().y - 1.5f});
  edge.AddComponent<engine::Collider>(engine::ColliderShape::Box, engine::Vec2{20, 0.5f});
  const engine::Handle<engine::GameObject> h = bundle.GetHandle();
  Seconds(0.2);
  EXPECT_FALSE(h);
}

TEST_F(Boss05Test, ALightningSeriesIsFiveSalvoesAtTheCentreThenEightSecondsOfPatrol) {
  GameBoss05Script& boss = Spawn05({0, 0});  // on the centre point
  // Dropping straight to 40 % crosses the flash edge and the lightning edge in the same frame,
  // which fixes the order in which the two steps run.
  boss.currentHealth = 0.4f * boss.maxHealth;  // from above 75 % in one hit
  Frames(1);
  // The flash step runs first in that frame; the lightning step then hides the glow.
  EXPECT_EQ(All<NeonAttack05Sc>().size(), 2u);
  EXPECT_FALSE(boss.neonFlash->activeSelf());
  EXPECT_FALSE(boss.gameBossMove);
  struct Salvo {
    // A negative time means that the stage has not been seen yet.
    double warning = -1, strike = -1, clear = -1;
  };
  std::vector<Salvo> salvoes;
  // One frame has already run since the health change, so the clock is set back by it.
  const double start = engine.time.time - kFrame;
  bool inRange = true, sameRays = true;
  std::array<int, 6> drawn{};
  bool striking = false;
  while (engine.time.time - start < 16 && boss.timesToDeployLightningAttack > 0) {
    const double t = engine.time.time - start;
    const int lines = Named(names::kRedLines), rays = Named(names::kLightningStrikes);
    // The six lines stay up for many frames. A new salvo is opened only if the previous one has
    // struck, so each warning is recorded once.
    if (lines == 6 && (salvoes.empty() || salvoes.back().strike >= 0)) {
      salvoes.push_back({t});
      drawn = boss.degrees;
      // The upper bounds are exclusive: the first ray may lie at 0 to 90 degrees, the fourth at
      // 180 to 269.
      constexpr std::array<std::pair<int, int>, 6> kRanges{
          {{0, 91}, {30, 151}, {90, 181}, {180, 270}, {210, 331}, {270, 360}}};
      for (std::size_t i = 0; i < 6; ++i)
        inRange = inRange && boss.degrees[i] >= kRanges[i].first && boss.degrees[i] < kRanges[i].second;
    }
    // Acts on the first frame with six rays. A warning must have come before, as back() needs an
    // entry, and the rays must use the angles drawn for that warning.
    if (rays == 6 && !striking) {
      salvoes.back().strike = t;
      sameRays = sameRays && boss.degrees == drawn && lines == 0;
    }
    // The previous frame must have shown all six rays, so they have to vanish together: a frame
    // with only some left would reset striking and leave clear at -1.
    if (rays == 0 && striking) salvoes.back().clear = t;
    striking = rays == 6;
    Frames(1);
  }
  ASSERT_EQ(salvoes.size(), 5u);
  EXPECT_TRUE(inRange);
  EXPECT_TRUE(sameRays);
  for (std::size_t i = 0; i < salvoes.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(salvoes[i].strike - salvoes[i].warning, 0.5, 0.05);
    EXPECT_NEAR(salvoes[i].clear - salvoes[i].strike, 2.0, 0.05);
    if (i > 0) {
      // Half a second of warning, two of rays and half a second of gap give 3 s from one warning
      // to the next.
      EXPECT_NEAR(salvoes[i].warning - salvoes[i - 1].warning, 3.0, 0.1);
    }
  }
  EXPECT_TRUE(boss.gameBossMove);  // the rest: patrol and flashes
  EXPECT_FALSE(boss.neonAttackOnOff);
  EXPECT_EQ(boss.timesToDeployLightningAttack, 0);
  // The counter stays at 0 through the rest and is filled to 5 again when the next series begins,
  // between 7.9 and 8.1 s.
  Seconds(7.9);
  EXPECT_EQ(boss.timesToDeployLightningAttack, 0);
  Seconds(0.2);
  EXPECT_EQ(boss.timesToDeployLightningAttack, 5);
  EXPECT_FALSE(boss.gameBossMove);
}

TEST_F(Boss05Test, TheDefeatMidSalvoLeavesItsRaysAndSpikesToRemoveThemselves) {
  GameBoss05Script& boss = Spawn05({0, 0});
  boss.currentHealth = 0.4f * boss.maxHealth;
  // Rays stand from 0.5 to 2.5 s after the warning, so 1 s is well inside the strike.
  Seconds(1);  // the rays are up
  ASSERT_EQ(Named(names::kLightningStrikes), 6);
  ASSERT_FALSE(All<Spike05Sc>().empty());
  boss.currentHealth = 1;
  Hit(tags::kProjectileBlue);
  ASSERT_TRUE(boss.gameBossDestroyed);
  Frames(1);
  EXPECT_EQ(Named(names::kLightningStrikes), 0);
  EXPECT_TRUE(All<DestroyLightningRedLine>().empty());
  EXPECT_TRUE(All<Spike05Sc>().empty());
  // This runs to about 3.5 s after the first warning, past the 3 s at which a living boss would
  // give the next one.
  Seconds(2.5);
  EXPECT_EQ(Named(names::kRedLines) + Named(names::kLightningStrikes), 0);
  EXPECT_EQ(Count("\"lightning_warning\""), 1);
}

}  // namespace
}  // namespace bosstest
