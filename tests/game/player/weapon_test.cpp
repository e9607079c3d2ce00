// The weapon: volleys by player level, red and green skills, the finger rule, the shot sound,
// and the projectiles' flight, impact and end at the top edge.

#include <string>
#include <vector>

#include "game/enemies/bubble_sc.h"
#include "game/enemies/bubble_templates.h"
#include "game/player/player_shoot.h"
#include "game/player/pr_destroy.h"
#include "game/player/pr_explosion_destroy.h"
#include "game/player/projectile_move.h"
#include "game/player/projectile_templates.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "ship_test_support.h"

namespace {

using engine::Vec2;
using shiptest::ShipTest;

// Loads the scene in SetUp, so each test starts with the ship in place after its first frame and
// sets the level or skill it needs just before firing.
class WeaponTest : public ShipTest {
 protected:
  void SetUp() override {
    // The base must come first: it registers the scene that Load opens.
    ShipTest::SetUp();
    Load();
  }
  PlayerShoot& Weapon() { return *Ship().GetComponent<PlayerShoot>(); }
  std::vector<engine::GameObject*> Tagged(std::string_view tag) { return engine.FindAllWithTag(tag); }
  // Keeps the order in which FindAllWithTag returns the objects. The volley table compares that
  // order too, not just the set of names.
  std::vector<std::string> Names(std::string_view tag) {
    std::vector<std::string> out;
    for (auto* o : Tagged(tag)) out.push_back(o->name);
    return out;
  }
  int Count(std::string_view tag) { return static_cast<int>(Tagged(tag).size()); }
  // The finger goes one unit below the ship and stays down until TouchUp, so fire continues
  // through the frames that follow.
  void Hold() {
    TouchDown(ShipAt() + Vec2{0, -1});
    Frames(1);
  }
};

struct BandCase {
  int level;
  std::vector<std::string> spawned;
};
// GoogleTest finds this by argument lookup and prints the level when a case fails, instead of the
// raw bytes of the struct.
void PrintTo(const BandCase& c, std::ostream* os) { *os << "level " << c.level; }


class VolleyTableTest : public WeaponTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(VolleyTableTest, AVolleyHoldsTheProjectilesOfThePlayerLevel) {
  PlayerStats.playerLevel = GetParam().level;
  // Called directly, without finger or frame: exactly one volley is fired, and no physics step has
  // moved it when its position is compared with the muzzle.
  Weapon().Shoot();
  EXPECT_EQ(Names(tags::kProjectileBlue), GetParam().spawned);
  for (auto* p : Tagged(tags::kProjectileBlue)) EXPECT_EQ(p->Position().XY(), ShipAt() + PlayerShoot::kMuzzle);
}

// Blue({2, 1, 3}) gives projectileBlue02, projectileBlue01, projectileBlue03. The fixed "0" suits
// one-digit numbers only.
std::vector<std::string> Blue(std::vector<int> numbers) {
  std::vector<std::string> out;
  for (int n : numbers) out.push_back("projectileBlue0" + std::to_string(n));
  return out;
}

// Tests both ends of each band of ten levels: 9 still fires one projectile and 10 fires two, 59
// fires six and 60 seven. Levels 0 and -3 fire nothing, and 250 shows that the last band has no
// upper end.
INSTANTIATE_TEST_SUITE_P(
    Bands, VolleyTableTest,
    ::testing::Values(BandCase{0, {}}, BandCase{-3, {}}, BandCase{1, Blue({1})}, BandCase{9, Blue({1})},
                      BandCase{10, Blue({2, 3})}, BandCase{19, Blue({2, 3})}, BandCase{20, Blue({2, 1, 3})},
                      BandCase{29, Blue({2, 1, 3})}, BandCase{30, Blue({4, 2, 3, 5})}, BandCase{39, Blue({4, 2, 3, 5})},
                      BandCase{40, Blue({4, 2, 1, 3, 5})}, BandCase{49, Blue({4, 2, 1, 3, 5})},
                      BandCase{50, Blue({6, 4, 2, 3, 5, 7})}, BandCase{59, Blue({6, 4, 2, 3, 5, 7})},
                      BandCase{60, Blue({6, 4, 2, 1, 3, 5, 7})}, BandCase{250, Blue({6, 4, 2, 1, 3, 5, 7})}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the minus sign is spelled
      // out: -3 becomes Minus3.
      const int l = info.param.level;
      return l < 0 ? std::string("Minus") + std::to_string(-l) : "Level" + std::to_string(l);
    });

// Angle and sideways speed of projectile 01 … 07 in each band, as the weapon's design gives them.
struct Launch {
  float angle, vx, vy;
};
struct FlightCase {
  int level;
  // Only the projectiles listed are checked; a case may leave out some of its volley, as level 35
  // does with 03.
  std::vector<std::pair<int, Launch>> launches;  // projectile number, launch
};
void PrintTo(const FlightCase& c, std::ostream* os) { *os << "level " << c.level; }


class FlightTableTest : public WeaponTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightTableTest, EachProjectileOpensTheFanOfItsBand) {
  PlayerStats.playerLevel = GetParam().level;
  Weapon().Shoot();
  // Angle and velocity are read after this frame, in which the projectiles take up their launch.
  // The comparison of velocities is exact, so the table needs the very numbers the weapon uses.
  Frames(1);  // their first frame
  for (const auto& [number, launch] : GetParam().launches) {
    const std::string name = "projectileBlue0" + std::to_string(number);
    engine::GameObject* p = engine.Find(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_FLOAT_EQ(p->Euler().z, launch.angle) << name;
    EXPECT_EQ(p->GetComponent<engine::Rigidbody>()->velocity, (Vec2{launch.vx, launch.vy})) << name;
  }
}

// A single shot climbs at 60, while every projectile of a fan starts at 30. Partners lean and
// drift in opposite directions by equal amounts, except 02 and 03 at level 65, whose angles are -8
// and 5.
INSTANTIATE_TEST_SUITE_P(Bands, FlightTableTest,
                         ::testing::Values(FlightCase{5, {{1, {0, 0, 60}}}},
                                           FlightCase{15, {{2, {-5, 3, 30}}, {3, {5, -3, 30}}}},
                                           FlightCase{25, {{1, {0, 0, 30}}, {2, {-5, 6, 30}}, {3, {5, -6, 30}}}},
                                           FlightCase{35, {{4, {-15, 9.5f, 30}}, {5, {15, -9.5f, 30}}, {2, {-5, 3, 30}}}},
                                           FlightCase{45, {{4, {-20, 12, 30}}, {5, {20, -12, 30}}, {2, {-8, 6, 30}}, {3, {8, -6, 30}}}},
                                           FlightCase{55, {{6, {-28, 15.5f, 30}}, {7, {28, -15.5f, 30}}, {4, {-15, 9.5f, 30}}}},
                                           FlightCase{65, {{6, {-28, 18, 30}}, {7, {28, -18, 30}}, {2, {-8, 6, 30}},
                                                           {3, {5, -6, 30}}, {1, {0, 0, 30}}}}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(WeaponTest, AtLevel25TheOuterShotsDriftForTwoUnitsThenAllClimbInParallel) {
  PlayerStats.playerLevel = 25;
  Weapon().Shoot();
  // 12 frames are 0.2 s, well past the drift of about 1/15 s (two units at 30 units per second)
  // yet short enough for the shots to be still in flight.
  Frames(12);
  const float x0 = ShipAt().x;
  for (auto* p : Tagged(tags::kProjectileBlue)) {
    EXPECT_EQ(p->GetComponent<engine::Rigidbody>()->velocity, (Vec2{0, 60})) << p->name;
    EXPECT_FLOAT_EQ(p->Euler().z, 0) << p->name;
  }
  // About 1/15 s of drift at 6 units per second, in whole physics steps.
  EXPECT_NEAR(engine.Find("projectileBlue02")->Position().x - x0, 0.48f, 0.13f);
  // 0.48 is 0.08 s of drift at 6 units per second, and the tolerance accepts 0.35 to 0.61. The
  // middle shot never drifts, so its x must match the ship's.
  EXPECT_NEAR(engine.Find("projectileBlue03")->Position().x - x0, -0.48f, 0.13f);
  EXPECT_FLOAT_EQ(engine.Find("projectileBlue01")->Position().x, x0);
}

TEST_F(WeaponTest, TheRedSkillReplacesBlueProjectiles) {
  PlayerStats.prRedShoot = true;
  Weapon().Shoot();
  // One projectile at the level the reset leaves, so a whole volley is a single red shot.
  EXPECT_EQ(Names(tags::kProjectileRed), std::vector<std::string>{"projectileRed01"});
  EXPECT_EQ(Count(tags::kProjectileBlue), 0);
}

TEST_F(WeaponTest, AHeldFingerFiresEveryFrameAndSpaceAddsAVolley) {
  Hold();
  Frames(2);  // the first physics step samples the finger
  const int before = Count(tags::kProjectileBlue);
  Frames(1);
  EXPECT_EQ(Count(tags::kProjectileBlue), before + 1);
  // The key is sampled by the physics step, like the touches.
  engine.input.keys[static_cast<int>(engine::Key::Space)] = true;
  // Lets a physics step pick up the key before counting starts.
  Frames(2);
  const int held = Count(tags::kProjectileBlue);
  Frames(3);
  // Three frames with two volleys each, one for the finger and one for the key, add six shots. The
  // test is over within nine frames, so none of the early shots has gone yet.
  EXPECT_EQ(Count(tags::kProjectileBlue), held + 3 * 2);
}

TEST_F(WeaponTest, OnlyTheFingerPlacedFirstFires) {
  TouchDown(ShipAt() + Vec2{0, -1}, 1);
  Frames(5);
  TouchDown(ShipAt() + Vec2{1, -1}, 0);
  Frames(5);
  // Finger 1 was alone for five frames and finger 0 joined it for five more, and neither state
  // fires. A shot flies for about 17 frames, so one fired at any moment of these ten would still
  // be counted. Fire begins once finger 1 is lifted and finger 0 remains.
  EXPECT_EQ(Count(tags::kProjectileBlue), 0);
  TouchUp(1);
  Frames(3);
  EXPECT_GT(Count(tags::kProjectileBlue), 0);
}

TEST_F(WeaponTest, LiftingTheFirstOfTwoFingersStopsFire) {
  TouchDown(ShipAt() + Vec2{0, -1}, 0);
  TouchDown(ShipAt() + Vec2{1, -1}, 1);
  Frames(4);
  TouchUp(0);
  // Gives the lift time to reach the weapon before the count is taken.
  Frames(2);
  const int after = Count(tags::kProjectileBlue);
  Frames(5);
  // The test lasts eleven frames, fewer than a shot's flight, so an equal count means that nothing
  // was fired, not that old shots left as new ones came.
  EXPECT_EQ(Count(tags::kProjectileBlue), after);
}

TEST_F(WeaponTest, NothingFiresWhileShootingIsNotAllowed) {
  // A static of the class, so it holds for the finger and the key alike; both are held down below.
  PlayerShoot::playerCanShoot = false;
  engine.input.keys[static_cast<int>(engine::Key::Space)] = true;
  Hold();
  Frames(5);
  EXPECT_EQ(Count(tags::kProjectileBlue), 0);
}

TEST_F(WeaponTest, CloudPairsComeEveryThreeTenthsOfASecondWhileBlueFireGoesOn) {
  PlayerStats.prGreenShoot = true;
  Hold();
  std::vector<double> pairTimes;
  int lastClouds = 0;
  for (int f = 0; f < 75; ++f) {
    Frames(1);
    const int clouds = Count(tags::kProjectileGreen);
    // A growing count marks a new pair. Fading clouds only lower it and are not taken for one.
    if (clouds > lastClouds) pairTimes.push_back(engine.time.time);
    lastClouds = clouds;
  }
  // 75 frames are 1.25 s, room for pairs at about 0, 0.3, 0.6, 0.9 and 1.2 s; four are enough for
  // the check.
  ASSERT_GE(pairTimes.size(), 4u);
  for (std::size_t i = 1; i < pairTimes.size(); ++i) {
    // A pair may never come early, but it can be up to two frames late because firing happens in
    // whole frames.
    EXPECT_GE(pairTimes[i] - pairTimes[i - 1], PlayerShoot::kCloudCooldown - 1e-6);
    EXPECT_LE(pairTimes[i] - pairTimes[i - 1], PlayerShoot::kCloudCooldown + 2 * shiptest::kFrame + 1e-6);
  }
  // A shot is in the air for about 17 frames: a volley every frame keeps that many up.
  EXPECT_GE(Count(tags::kProjectileBlue), 15);
}

TEST_F(WeaponTest, ACloudCooldownEndsEvenWhileShootingIsNotAllowed) {
  PlayerStats.prGreenShoot = true;
  Weapon().Shoot();
  // Despite its name, the flag is true while the cooldown runs and false once the next pair may be
  // fired.
  EXPECT_TRUE(Weapon().poisonCloudCanShoot);
  PlayerShoot::playerCanShoot = false;
  Seconds(PlayerShoot::kCloudCooldown);
  EXPECT_FALSE(Weapon().poisonCloudCanShoot);
}

TEST_F(WeaponTest, CloudsDriftApartAndFadeAfterNineTenthsOfASecond) {
  PlayerStats.prGreenShoot = true;
  Weapon().Shoot();
  Frames(1);
  auto clouds = Tagged(tags::kProjectileGreen);
  ASSERT_EQ(clouds.size(), 2u);
  EXPECT_EQ(clouds[0]->GetComponent<engine::Rigidbody>()->velocity, (Vec2{3, 20}));
  EXPECT_EQ(clouds[1]->GetComponent<engine::Rigidbody>()->velocity, (Vec2{-3, 20}));
  // With the frame above, the clouds have now lived slightly longer than 0.9 s.
  Seconds(0.9);
  EXPECT_EQ(Count(tags::kProjectileGreen), 0);
}

TEST_F(WeaponTest, TheShotSoundPlaysAtMostOnceATenthOfASecondHoweverManyVolleys) {
  engine.input.keys[static_cast<int>(engine::Key::Space)] = true;
  Hold();
  Seconds(2);
  const int plays = Plays("PlayerShoot");
  // Ten sounds a second make at most 20 in 2 s. The lower bound leaves room for frame rounding: a
  // sound every seven frames instead of six would still give about 17.
  EXPECT_GE(plays, 15);
  EXPECT_LE(plays, 20);
  // The finger and the key stay down, so volleys go on and only the sound setting can keep the
  // count unchanged.
  PlayerStats.phoneSoundOnOff = false;
  Seconds(1);
  EXPECT_EQ(Plays("PlayerShoot"), plays);
}

TEST_F(WeaponTest, ShotsAreCountedOnceASecondInTheEventLog) {
  Hold();
  // One shot a frame makes 60 in a full second. The run covers two seconds, so a first count cut
  // short while the touch is picked up can be followed by a complete one.
  Seconds(2.1);
  EXPECT_TRUE(Logged("\"event\":\"shots\",\"count\":60"));
}

// Impact: every tag of the projectile's list stops it with an impact effect; others let it pass.
struct ImpactCase {
  std::string_view tag;
  bool stops;
};
void PrintTo(const ImpactCase& c, std::ostream* os) { *os << c.tag; }


class ImpactTest : public WeaponTest, public ::testing::WithParamInterface<ImpactCase> {};

TEST_P(ImpactTest, AProjectileStopsOnlyAtTheTagsOfItsList) {
  Thing(GetParam().tag, {2, 0}, 0.5f);
  engine::GameObject& shot = engine.Spawn(BlueProjectileTemplate(1), engine::Vec3{2, -4, 0});
  const auto handle = shot.GetHandle();
  // At 60 units per second the shot covers about 9 units, from y -4 to about 5. It meets the
  // target after some 0.06 s, so one that is still there has flown right through.
  Seconds(0.15);
  EXPECT_EQ(handle.Get() == nullptr, GetParam().stops);
  EXPECT_EQ(engine.Find("blueExplosion") != nullptr, GetParam().stops);
  // An impact effect must be gone after its lifetime; where the shot passed, there was none to
  // begin with.
  Seconds(PrExplosionDestroy::kLifetime);
  EXPECT_EQ(engine.Find("blueExplosion"), nullptr);
}

// The stopping tags come from the game's own list, so a tag added there is tested without a change
// here. The passing ones are picked by hand, and none may also be in that list: the tag becomes
// the test's name, and names must be unique.
std::vector<ImpactCase> ImpactCases() {
  std::vector<ImpactCase> cases;
  for (std::string_view t : tags::kTagsThatDestroyProjectile) cases.push_back({t, true});
  for (std::string_view t : {tags::kGameBoss03Bomb, tags::kBoss05Spike, tags::kGlueSplash, tags::kBlueEnemySpikes,
                             tags::kGreenSmoke, tags::kPlayer})
    cases.push_back({t, false});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Tags, ImpactTest, ::testing::ValuesIn(ImpactCases()),
                         [](const auto& info) { return std::string(info.param.tag); });

// A real bubble destroys the projectile itself; the impact effect must not depend on which of the
// two sides hears of the contact first (the older object's callbacks run first).
struct BubbleImpactCase {
  const char* name;
  bool bubbleFirst;
  bool red;
};
void PrintTo(const BubbleImpactCase& c, std::ostream* os) { *os << c.name; }

class BubbleImpactTest : public WeaponTest, public ::testing::WithParamInterface<BubbleImpactCase> {};

TEST_P(BubbleImpactTest, EveryHitOnABubbleShowsTheImpactEffect) {
  const BubbleImpactCase& c = GetParam();
  // Enough health for the bubble to outlive the hit, because the test still reads it through a
  // plain pointer afterwards.
  LevelFinishTrueFalse.enemyBubbleBaseHealth = 10000;  // survives the hit
  LevelFinishTrueFalse.levelXStorage = 1;
  const engine::Template& shotTemplate = c.red ? RedProjectileTemplate(1) : BlueProjectileTemplate(1);
  // The two lambdas differ only in when they are called; the one called first makes the older
  // object, whose callbacks run first.
  auto spawnShot = [&] { return engine.Spawn(shotTemplate, engine::Vec3{3, -4, 0}).GetHandle(); };
  auto spawnBubble = [&] { return &engine.Spawn(BubbleTemplate(BubbleColour::Green, 5), engine::Vec3{3, 0, 0}); };
  engine::Handle<engine::GameObject> shot;
  engine::GameObject* bubble = nullptr;
  if (c.bubbleFirst) {
    bubble = spawnBubble();
    shot = spawnShot();
  } else {
    shot = spawnShot();
    bubble = spawnBubble();
  }
  Frames(1);
  // Read after one frame, when the bubble has started up but the shot, four units below it, has
  // not arrived. The value falls as hits land, so it can be compared before and after.
  const float health = bubble->GetComponent<BubbleSc>()->maxHealth;
  Seconds(0.15);
  EXPECT_FALSE(shot);
  EXPECT_LT(bubble->GetComponent<BubbleSc>()->maxHealth, health) << "the bubble took the hit";
  EXPECT_NE(engine.Find(c.red ? "redExplosion" : "blueExplosion"), nullptr);
  EXPECT_TRUE(Logged("\"event\":\"impact\",\"on\":\"greenEnemy\""));
}

INSTANTIATE_TEST_SUITE_P(Orders, BubbleImpactTest,
                         ::testing::Values(BubbleImpactCase{"BubbleOlderBlue", true, false},
                                           BubbleImpactCase{"BubbleOlderRed", true, true},
                                           BubbleImpactCase{"ShotOlderBlue", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponTest, AProjectilePastTheTopEdgeLosesItsColliderAndGoesSoonAfter) {
  engine::GameObject& shot = engine.Spawn(RedProjectileTemplate(1), engine::Vec3{0, 8, 0});
  const auto handle = shot.GetHandle();
  // A plain pointer, valid only as long as the shot exists; the loop below therefore tests the
  // handle before it.
  auto* collider = shot.GetComponent<engine::Collider>();
  while (handle && collider->isEnabled()) Frames(1);
  ASSERT_TRUE(handle);
  const double off = engine.time.time;
  EXPECT_LT(shot.Position().y, field::kTopProjectileY + 1);
  while (handle) Frames(1);
  // The shot must outlast its collider by the full delay, and by at most two frames more.
  EXPECT_GE(engine.time.time - off, PrDestroy::kTopEdgeDelay - 1e-6);
  EXPECT_LE(engine.time.time - off, PrDestroy::kTopEdgeDelay + 2 * shiptest::kFrame);
  // Leaving at the top edge is no impact, so no effect may appear.
  EXPECT_EQ(engine.Find("redExplosion"), nullptr);
}

}  // namespace
