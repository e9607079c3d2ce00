// Boss 07: the mine fields, the cancel wave answering each red or green skill activation, the
// glow pulses with their line sweeps over several attacks, the sweep itself and the clean-up
// after its defeat.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss_test_support.h"
#include "game/bosses/boss07/game_boss07_script.h"
#include "game/bosses/boss07/mine07_sc.h"
#include "game/bosses/boss07/neon_line07.h"
#include "game/player/activate_skill.h"

namespace bosstest {
namespace {

// Counts the neon line's contacts with its object.
class LineProbe : public engine::Behaviour {
 public:
  // Counts entries, not frames of contact: a line resting on the probe still gives 1.
  int touches = 0;
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.gameObject().tag == tags::kNeonProjectile) ++touches;
  }
  // Names the one tag that OnTriggerEnter acts on. The two have to be changed together.
  void ListTriggerTags(engine::TriggerTags& out) const override { out.Add(tags::kNeonProjectile); }
};

// Fixture for boss 07 on top of the shared scene points. Waves() is a snapshot of the waves alive
// now, not a total, so totals are taken from the event log or summed by the test.
class Boss07Test : public BossScenePointsTest {
 protected:
  GameBoss07Script& Spawn07(engine::Vec2 at = {0, 12}) {
    return SpawnBoss<GameBoss07Script>(GameBoss07Script::kTableIndex, at);
  }
  int Waves() const { return static_cast<int>(engine.FindAllWithTag(tags::kCancelShockWave).size()); }
};

TEST_F(Boss07Test, TenMinesEverySixSecondsFromTwoAroundTheCentreEachGoneAfterFour) {
  Spawn07();
  Seconds(1.95);
  EXPECT_TRUE(All<Mine07Sc>().empty());
  Seconds(0.1);
  // Taken at about 2.05 s, just after the first field. The draws may put two mines on one spot,
  // but ten separate objects are still expected.
  const std::vector<Mine07Sc*> field = All<Mine07Sc>();
  ASSERT_EQ(field.size(), 10u);  // wherever the draws put them, on screen or not
  for (Mine07Sc* m : field) {
    const engine::Vec2 p = m->gameObject().Position().XY();
    // A value equal to its floor is whole, for negative numbers too: -2.5 would give -3 and fail.
    // With the half-open ranges below, x runs from -8 to 7 and y from -14 to 13.
    EXPECT_EQ(p.x, std::floor(p.x));
    EXPECT_EQ(p.y, std::floor(p.y));
    EXPECT_TRUE(p.x >= -8 && p.x < 8 && p.y >= -14 && p.y < 14) << p.x << ", " << p.y;
  }
  // The field laid at 2 s lives until 6 s, and the checks fall at about 5.95 and 6.15 s. The next
  // field comes at 8 s, so the two never overlap.
  Seconds(3.9);
  EXPECT_EQ(All<Mine07Sc>().size(), 10u);
  Seconds(0.2);  // 4 s after the field
  EXPECT_TRUE(All<Mine07Sc>().empty());
  Seconds(1.9);  // 8 s after the spawn
  EXPECT_EQ(All<Mine07Sc>().size(), 10u);
  EXPECT_EQ(Count("\"mine_field\""), 2);
}

TEST_F(Boss07Test, AMineTouchedTwiceGoesOffOnce) {
  GameBoss07Script& boss = Spawn07();
  engine::GameObject& m = engine.Spawn(boss.mine, {2, 2});
  Mine07Sc& mine = *m.GetComponent<Mine07Sc>();
  Frames(1);
  EXPECT_TRUE(mine.mineRedFlash->activeSelf());
  // Each touch is a new object carrying the player's tag and a collider. It is destroyed and a
  // frame is run, so that the next call makes a fresh contact instead of continuing the old one.
  auto touch = [&] {
    engine::GameObject& ship = engine.CreateObject("shipProbe");
    ship.tag = std::string(tags::kPlayer);
    ship.SetPosition({2, 2});
    ship.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.3f, 0.3f});
    Frames(2);
    engine.Destroy(ship);
    Frames(1);
  };
  touch();
  EXPECT_TRUE(mine.just1time);
  EXPECT_FALSE(mine.mineRedFlash->activeSelf());
  // The wait is needed because IsPlaying could not tell a second explosion from the first one
  // still running. The test ends before the boss lays its own field at 2 s.
  Seconds(0.5);  // the explosion has played out
  EXPECT_FALSE(mine.mineAnim->IsPlaying());
  touch();
  EXPECT_FALSE(mine.mineAnim->IsPlaying());
}

TEST_F(Boss07Test, OneCancelWavePerRedOrGreenActivation) {
  struct Case {
    const char* what;
    bool skillOnAtSpawn;
    std::vector<char> activations;  // 'g' green, 'r' red, one every second
    int waves;
  };
  // Green twice expects two waves, so the boss must answer each activation and not just a change
  // from off to on.
  const std::vector<Case> cases{
      {"green, then red", false, {'g', 'r'}, 2},
      {"green twice", false, {'g', 'g'}, 2},
      {"a skill already on when the boss arrives", true, {}, 1},
      {"no skill", false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Skill flags and logged events outlast a case, and both would falsify the next one's counts.
    FreshStatics();
    game::Events().lines.clear();
    // Set before the boss exists, so that it arrives with the skill already on.
    PlayerStats.prRedShoot = c.skillOnAtSpawn;
    engine::GameObject& skills = engine.CreateObject("skills");
    ActivateSkill& activate = skills.AddComponent<ActivateSkill>();
    GameBoss07Script& boss = Spawn07();
    // A wave for a skill that was on at arrival appears during the spawn, before the loop could
    // count it.
    int seen = Waves() > 0 ? 1 : 0;
    for (char a : c.activations) {
      (a == 'g' ? activate.ActiveGreenPr() : activate.ActiveRedPr());
      Frames(1);
      // Adding the snapshot is exact because a wave lives 0.55 s and activations are a second
      // apart, so an earlier wave is never counted again.
      seen += Waves();
      EXPECT_EQ(boss.animatorLeft07->CurrentState(), kLeftWingCancelWave);
      Seconds(1);
      EXPECT_EQ(Waves(), 0);  // each wave lives 0.55 s
    }
    Seconds(1);
    EXPECT_EQ(seen, c.waves);
    // The log also catches a wave that came and went between two snapshots.
    EXPECT_EQ(Count("\"cancel_wave\""), c.waves);
    engine.Destroy(boss.gameObject());
    engine.Destroy(skills);
    Frames(1);
  }
}

TEST_F(Boss07Test, LineSweepsFallOnShiftedPulsesInLaterAttacks) {
  GameBoss07Script& boss = Spawn07();
  boss.gameObject().SetPosition(engine.Find(names::kGameBossBottomLocator)->Position());
  boss.currentHealth = 0.4f * boss.maxHealth;
  std::vector<std::vector<int>> sweeps;
  int attacksSeen = 0, sweepEvents = 0;
  // Runs until a fifth attack starts, so that the fourth is complete. The limit of 4200 frames is
  // 70 s at 60 a second.
  for (int frame = 0; frame < 60 * 70 && attacksSeen <= 4; ++frame) {
    Frames(1);
    // Checked before the sweeps: the first pulse of an attack sweeps too, and its entry must
    // already exist if both events fall in one frame.
    if (Count("\"neon_attack\"") > attacksSeen) {
      ++attacksSeen;
      sweeps.emplace_back();
    }
    const int now = Count("\"line_sweep_");
    // The counter starts from 0, so a sweep seen while it reads 6 is recorded as pulse 7.
    if (now > sweepEvents) sweeps.back().push_back(boss.timesToDeployNeonAttack + 1);
    sweepEvents = now;
  }
  ASSERT_GE(sweeps.size(), 4u);
  // Pulse 1 sweeps in each attack and the later sweeps are 6 apart, but the second one moves from
  // pulse 7 to 5 to 3. The fourth attack is back at the first pattern.
  EXPECT_EQ(sweeps[0], (std::vector<int>{1, 7, 13, 19}));
  EXPECT_EQ(sweeps[1], (std::vector<int>{1, 5, 11, 17}));
  EXPECT_EQ(sweeps[2], (std::vector<int>{1, 3, 9, 15, 21}));
  EXPECT_EQ(sweeps[3], sweeps[0]);
}

TEST_F(Boss07Test, TheSweepTurnsTheLineAndItsColliderAcrossTheFieldBelowTheBoss) {
  struct Case {
    const char* state;
    float startX;  // the side the beam starts on
  };
  // The probe is as big as the ship, on the beam's course below the boss.
  for (const Case& c : std::vector<Case>{{kLineFromLeft, -1}, {kLineFromRight, 1}}) {
    SCOPED_TRACE(c.state);
    GameBoss07Script& boss = Spawn07({0, 3});
    boss.moveSpeed = 0;
    const engine::Template probeTemplate{"probe", [](engine::GameObject& o) {
                                           o.AddComponent<engine::Collider>(engine::ColliderShape::Circle,
                                                                            engine::Vec2{0.5f, 0.5f});
                                           o.AddComponent<LineProbe>();
                                         }};
    // Straight under the boss at four fifths of the beam's length, so the beam reaches the probe
    // only when it points almost straight down.
    engine::GameObject& probe = engine.Spawn(probeTemplate, {0, 3 - 0.8f * neon_line07::kLength});
    LineProbe& seen = *probe.GetComponent<LineProbe>();
    boss.neonLine->SetActive(true);
    boss.neonLineAnim->Play(c.state);
    const engine::GameObject& beam = *boss.neonLine->FindChild("neonLineBeam");
    // Multiplying by startX lets one check serve both directions: positive means the starting
    // side, negative the far side.
    EXPECT_GT(c.startX * beam.Position().x, 0);
    EXPECT_GT(beam.Position().y, 3 - neon_line07::kLength / 2);  // raised to the side
    Seconds(neon_line07::kSweepSeconds / 2);
    EXPECT_NEAR(beam.Position().x, 0, 0.4f);  // straight down half way
    // The beam's position is its middle, half a length from the boss, so it is lowest here and
    // higher at either side.
    EXPECT_NEAR(beam.Position().y, 3 - neon_line07::kLength / 2, 0.1f);
    // Shows that the collider turns with the picture: one left behind at the starting angle would
    // not have reached the probe.
    EXPECT_EQ(seen.touches, 1);
    Seconds(neon_line07::kSweepSeconds / 2 + 0.1);
    EXPECT_LT(c.startX * beam.Position().x, 0);  // on the other side
    EXPECT_FALSE(boss.neonLineAnim->IsPlaying());
    // The end of the animation does not switch the line off.
    EXPECT_TRUE(boss.neonLine->activeSelf());
    engine.Destroy(probe);
    engine.Destroy(boss.gameObject());
    Frames(1);
  }
}

TEST_F(Boss07Test, TheDefeatClearsTheMinesDarkensTheBodyAndStartsNoSweep) {
  GameBoss07Script& boss = Spawn07();
  // Just past 2 s, so that the first mine field is there to be cleared.
  Seconds(2.1);
  ASSERT_FALSE(All<Mine07Sc>().empty());
  boss.gameObject().SetPosition(engine.Find(names::kGameBossBottomLocator)->Position());
  boss.currentHealth = 0.4f * boss.maxHealth;
  Frames(2);
  ASSERT_TRUE(boss.neonFlashEnemyCircle->activeSelf());
  boss.currentHealth = 1;
  Hit(tags::kProjectileBlue);
  ASSERT_TRUE(boss.gameBossDestroyed);
  Frames(1);
  EXPECT_TRUE(All<Mine07Sc>().empty());
  EXPECT_FALSE(boss.neonFlashEnemyCircle->activeSelf());
  const int sweeps = Count("\"line_sweep_");
  // Clears the flag and calls the attack directly, so that the defeat itself has to stop the
  // sweep. The count is taken first and must be the same 2.5 s later.
  boss.deployNeonAttack = false;
  boss.DeployNeonAttack();
  Seconds(2.5);
  EXPECT_EQ(Count("\"line_sweep_"), sweeps);
  EXPECT_EQ(Count("\"mine_field\""), 1);
}

}  // namespace
}  // namespace bosstest
