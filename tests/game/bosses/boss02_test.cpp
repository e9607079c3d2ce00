// Boss 02's attacks: the cloud salvoes and their thresholds, the clouds themselves, the aimed
// volleys and rest, and the clean-up after its defeat.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "boss_test_support.h"
#include "game/bosses/boss02/game_boss02_script.h"
#include "game/bosses/boss02/poison_cloud_sc.h"
#include "game/bosses/boss02/poison_health_bar.h"
#include "game/bosses/boss02/shoot_towards_player.h"
#include "game/level/pause_button.h"
#include "game/player/pl_destroy.h"

namespace bosstest {
namespace {

// The largest float below max / divisor worked out in double precision.
float JustBelow(float max, double divisor) {
  const double edge = static_cast<double>(max) / divisor;
  float f = static_cast<float>(edge);
  if (static_cast<double>(f) >= edge) f = std::nextafter(f, 0.0f);
  return f;
}
float Above(float f) { return std::nextafter(f, std::numeric_limits<float>::infinity()); }

class Boss02Test : public BossTest {
 protected:
  GameBoss02Script& Spawn02() { return SpawnBoss<GameBoss02Script>(GameBoss02Script::kTableIndex); }
  // A cloud through its first frame; clouds go once no boss 02 is alive, so one is spawned.
  PoisonCloudSc& Cloud(engine::Vec2 at) {
    if (!GameBoss02Script::instance) Spawn02();
    PoisonCloudSc& c = *engine.Spawn(PoisonCloudTemplate(), at).GetComponent<PoisonCloudSc>();
    Frames(1);
    return c;
  }
  // A projectile probe on the cloud; the cloud sees it on the next physics step.
  engine::Handle<engine::GameObject> HitCloud(PoisonCloudSc& cloud, std::string_view tag) {
    engine::GameObject& o = engine.CreateObject(std::string(tag) + "Probe");
    o.tag = std::string(tag);
    o.SetPosition(cloud.gameObject().Position());
    o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.1f, 0.1f});
    engine::Handle<engine::GameObject> probe = o.GetHandle();
    Frames(2);
    return probe;
  }
};

TEST_F(Boss02Test, ASalvoHasMoreCloudsTheLowerTheHealthWithStrictTestsInTheirOwnPrecision) {
  struct Case {
    const char* what;
    float max, health;
    std::size_t clouds;
  };
  // 1001 and 2240 put the float next to an edge on different sides of it in single and in
  // double precision, so a test done in the wrong precision gives the wrong count.
  const std::vector<Case> cases{
      {"full health", 2000, 2000, 2},
      {"exactly 80 %", 2000, 1600, 2},
      {"just below 80 %", 2000, std::nextafter(1600.0f, 0.0f), 3},
      {"below max / 1.25 in double only", 1001, JustBelow(1001, 1.25), 3},
      {"just above max / 1.66", 2240, Above(JustBelow(2240, 1.66)), 3},
      {"below max / 1.66 in double only", 2240, JustBelow(2240, 1.66), 4},
      {"exactly 40 %", 2000, 800, 4},
      {"below max / 2.5 in double only", 1001, JustBelow(1001, 2.5), 5},
      {"max / 5 in single, below it in double", 1001, 1001.0f / 5.0f, 5},
      {"just below 20 %", 2000, std::nextafter(400.0f, 0.0f), 6},
      {"1 health left", 2000, 1, 6},
  };
  GameBoss02Script& boss = Spawn02();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boss.maxHealth = c.max;
    boss.currentHealth = c.health;
    boss.PoisonCloudSalvo();
    const std::vector<PoisonCloudSc*> clouds = All<PoisonCloudSc>();
    EXPECT_EQ(clouds.size(), c.clouds);
    for (PoisonCloudSc* cloud : clouds) engine.Destroy(cloud->gameObject());
    Frames(1);
  }
}

TEST_F(Boss02Test, SalvoesComeEveryFiveSecondsWithCloudsWhoseHealthGrowsWithTheLevelNumber) {
  LevelFinishTrueFalse.levelXStorage = 4;
  Spawn02();
  Seconds(4.9);
  EXPECT_TRUE(All<PoisonCloudSc>().empty());
  Seconds(0.2);
  const std::vector<PoisonCloudSc*> first = All<PoisonCloudSc>();
  ASSERT_EQ(first.size(), 2u);
  for (PoisonCloudSc* cloud : first) {
    EXPECT_FLOAT_EQ(cloud->maxHealth, 32);  // 8 × the displayed level number 4
    EXPECT_FLOAT_EQ(cloud->currentHealth, 32);
    EXPECT_FLOAT_EQ(cloud->poisonHealthBar->slider.maxValue, 32);
  }
  // No ship to drift after: they stay where they were spawned, either side of the boss.
  EXPECT_NEAR(first[1]->gameObject().Position().x - first[0]->gameObject().Position().x, 7.4f, 1e-4f);
  Seconds(5);
  EXPECT_EQ(All<PoisonCloudSc>().size(), 4u);
  EXPECT_EQ(Count("poison_cloud_salvo"), 2);
  // Once the ship is destroyed no more come, so the field behind the lose screen stays bounded.
  PlDestroy::destroyPlayer = true;
  Seconds(20);
  EXPECT_EQ(All<PoisonCloudSc>().size(), 4u);
}

TEST_F(Boss02Test, ACloudTakesHitsAndPoisonAndDiesAtZero) {
  struct Case {
    const char* what;
    std::string_view tag;
    float health;
    float minTaken, maxTaken;
    bool dies, poisoned;
  };
  const std::vector<Case> cases{
      {"a blue hit at 1 health kills", tags::kProjectileBlue, 1, 1, 1, true, false},
      {"a green hit at 1 health only poisons", tags::kProjectileGreen, 1, 0, 0, false, true},
      {"a red hit draws from the doubled range", tags::kProjectileRed, 10, 2, 3, false, false},
      {"another tag does nothing", tags::kShuriken, 10, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PoisonCloudSc& cloud = Cloud({0, 0});
    engine::Handle<engine::GameObject> self = cloud.gameObject().GetHandle();
    cloud.currentHealth = c.health;
    const float score = PlayerStats.playerBubbleCoinScore;
    engine::Handle<engine::GameObject> probe = HitCloud(cloud, c.tag);
    EXPECT_EQ(!self, c.dies);
    if (self) {
      EXPECT_GE(c.health - cloud.currentHealth, c.minTaken);
      EXPECT_LE(c.health - cloud.currentHealth, c.maxTaken);
      EXPECT_EQ(cloud.activatePoison, c.poisoned);
      if (c.minTaken > 0) {
        EXPECT_FLOAT_EQ(cloud.poisonHealthBar->slider.value, cloud.currentHealth);
      }
    }
    const bool projectile = c.tag != tags::kShuriken;
    EXPECT_EQ(!probe, projectile);
    EXPECT_EQ(PlayerStats.playerBubbleCoinScore > score, projectile && c.tag != tags::kProjectileGreen);
    if (engine::GameObject* left = probe.Get()) engine.Destroy(*left);
    if (engine::GameObject* left = self.Get()) engine.Destroy(*left);
    Frames(1);
  }
}

TEST_F(Boss02Test, APoisonedCloudTicksALittleOverEverySecondForTwentySeconds) {
  PoisonCloudSc& cloud = Cloud({0, 0});
  cloud.currentHealth = cloud.maxHealth = 100;
  engine::Handle<engine::GameObject> probe = HitCloud(cloud, tags::kProjectileGreen);
  Seconds(0.95);
  EXPECT_FLOAT_EQ(cloud.currentHealth, 100);
  Seconds(0.1);
  EXPECT_FLOAT_EQ(cloud.currentHealth, 99);
  Seconds(24);
  // The tick timer restarts from 0 and loses the frame's overshoot: 19 ticks, not 20.
  EXPECT_FLOAT_EQ(cloud.currentHealth, 100 - 19);
  EXPECT_FLOAT_EQ(cloud.poisonHealthBar->slider.value, cloud.currentHealth);
}

TEST_F(Boss02Test, CloudsDriftAfterTheShipATenthOfAUnitAFrameAndStandStillInAPause) {
  engine::GameObject& ship = Ship({0, -7});
  PoisonCloudSc& cloud = Cloud({3, 5});
  auto gap = [&] { return (ship.Position().XY() - cloud.gameObject().Position().XY()).Length(); };
  const float before = gap();
  Frames(10);
  EXPECT_NEAR(before - gap(), 10 * PoisonCloudSc::kDriftStep, 1e-3f);
  PauseButton::pauseUnPauseGame = true;
  const engine::Vec3 paused = cloud.gameObject().Position();
  Frames(10);
  EXPECT_EQ(cloud.gameObject().Position(), paused);
}

TEST_F(Boss02Test, ANeonAttackIsNineVolleysOfTwoAimedShotsThenTenSecondsOfPatrol) {
  engine::GameObject& ship = Ship({4, -7});
  GameBoss02Script& boss = Spawn02();
  StartHalfHealthAttack(boss);
  std::set<std::uint64_t> shots;
  std::vector<double> volleys;
  const double start = engine.time.time;
  bool aimed = true;
  do {
    Frames(1);
    const std::size_t before = shots.size();
    for (ShootTowardsPlayer* s : All<ShootTowardsPlayer>()) {
      if (!shots.insert(s->gameObject().serial()).second) continue;
      Frames(1);  // its aim is taken before its first frame
      const engine::Vec2 v = s->body->velocity;
      const engine::Vec2 wanted = (ship.Position().XY() - s->gameObject().Position().XY() + v * (1 / 60.0f));
      aimed = aimed && std::abs(v.Length() - ShootTowardsPlayer::kSpeed) < 1e-3f &&
              std::abs(v.x * wanted.y - v.y * wanted.x) < 0.05f * wanted.Length() * v.Length();
      // Its picture, pointing down at 0°, is turned to face the ship below it.
      aimed = aimed && std::abs(s->gameObject().Euler().z - std::atan2(v.x, -v.y) / engine::kDegToRad) < 0.01f;
    }
    if (shots.size() > before) volleys.push_back(engine.time.time - start);
  } while (!boss.startMovement && engine.time.time - start < 12);
  ASSERT_TRUE(boss.startMovement);
  EXPECT_TRUE(aimed);
  EXPECT_EQ(shots.size(), 18u);
  ASSERT_EQ(volleys.size(), 9u);
  EXPECT_NEAR(volleys.back() - volleys.front(), 8 * 0.95, 0.04);
  Seconds(2.1);
  EXPECT_TRUE(All<ShootTowardsPlayer>().empty());  // 2 s each
  Seconds(7.7);
  EXPECT_TRUE(boss.startMovement);
  Seconds(0.3);
  EXPECT_FALSE(boss.startMovement);  // diving again
  EXPECT_EQ(Count("neon_rest"), 1);
}

TEST_F(Boss02Test, CloudsAndShotsRemoveThemselvesAfterTheDefeat) {
  Ship({0, -7});
  GameBoss02Script& boss = Spawn02();
  Seconds(5.1);
  StartHalfHealthAttack(boss);
  Seconds(0.5);
  ASSERT_FALSE(All<PoisonCloudSc>().empty());
  ASSERT_FALSE(All<ShootTowardsPlayer>().empty());
  boss.currentHealth = 1;
  Hit(tags::kProjectileBlue);
  ASSERT_TRUE(boss.gameBossDestroyed);
  Frames(1);
  EXPECT_TRUE(All<PoisonCloudSc>().empty());
  EXPECT_TRUE(All<ShootTowardsPlayer>().empty());
  Seconds(2.9);
  EXPECT_TRUE(All<PoisonCloudSc>().empty());
  EXPECT_TRUE(All<ShootTowardsPlayer>().empty());
}

}  // namespace
}  // namespace bosstest
