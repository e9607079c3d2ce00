// The battle's two marks: whatever harms the ship wears the hazard mark and whatever is the
// player's own wears the player's, never the other, over every bubble, drop and fan, every
// boss's attacks as they are thrown, and the player's shots, clouds and shield; and the looks a
// player used to mix up (the player's cloud and the enemies' smoke, glue and orange bubbles) are
// far apart in colour.

#include "game/state/look_marks.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/bosses/boss_test_support.h"
#include "game/enemies/bubble_drops.h"
#include "game/enemies/bubble_templates.h"
#include "game/player/projectile_templates.h"
#include "game/player/ship_skins.h"

namespace {

enum class Whose { Hazard, Own, Unmarked };

// What the ship meets: harmful, the player's own, or neither (the scene's own objects).
Whose WhoseTag(const std::string& tag) {
  const std::set<std::string_view> own{tags::kProjectileBlue, tags::kProjectileRed, tags::kProjectileGreen};
  if (own.contains(tag)) return Whose::Own;
  std::set<std::string_view> harmful(tags::kTagsThatDestroyPlayer.begin(), tags::kTagsThatDestroyPlayer.end());
  harmful.insert(tags::kEffectsOnTheShip.begin(), tags::kEffectsOnTheShip.end());
  for (std::string_view enemies : {tags::kPurpleShield, tags::kBossShield, tags::kHealPlusSign}) harmful.insert(enemies);
  return harmful.contains(tag) ? Whose::Hazard : Whose::Unmarked;
}

// The marks the drawn sprites of `o` and its active children wear.
void MarksOf(const engine::GameObject& o, int& hazard, int& own) {
  if (!o.ActiveInHierarchy()) return;
  for (const auto& c : o.Components())
    if (const auto* s = dynamic_cast<const engine::Sprite*>(c.get()); s && s->enabled) {
      hazard += marks::HasHazardMark(s->shape);
      own += marks::HasOwnMark(s->shape);
    }
  for (const engine::GameObject* child : o.Children()) MarksOf(*child, hazard, own);
}

// Every object that carries a tag of one side draws in that side's mark and never the other's.
void ExpectMarked(const engine::GameObject& o, Whose whose, const std::string& what) {
  int hazard = 0, own = 0;
  MarksOf(o, hazard, own);
  if (whose == Whose::Hazard) {
    EXPECT_GT(hazard, 0) << what << ": harms the ship but has no hazard mark";
    EXPECT_EQ(own, 0) << what << ": harms the ship but wears the player's mark";
  } else {
    EXPECT_GT(own, 0) << what << ": the player's but has no mark of the player";
    EXPECT_EQ(hazard, 0) << what << ": the player's but wears the hazard mark";
  }
}

class LookMarksTest : public bosstest::BossScenePointsTest {};

TEST_F(LookMarksTest, EveryBubbleDropFanAndPlayerShotWearsItsSidesMark) {
  struct Case {
    std::string what;
    engine::Template t;
    Whose whose;
  };
  std::vector<Case> cases;
  for (int c = 0; c < kBubbleColourCount; ++c)
    for (int size = kBubbleSmallest; size <= kBubbleLargest; ++size)
      cases.push_back({BubbleTemplateName(static_cast<BubbleColour>(c), size),
                       BubbleTemplate(static_cast<BubbleColour>(c), size), Whose::Hazard});
  for (const engine::Template& t : {bubble_drops::GreenSmoke(), bubble_drops::BlackHole(),
                                    bubble_drops::CancelShockWave(), bubble_drops::HealPlusSign()})
    cases.push_back({t.name, t, Whose::Hazard});
  for (const auto& fan : {bubble_drops::LightningFan(), bubble_drops::GlueFan(), bubble_drops::PinkFan()})
    for (const engine::Template& t : fan) cases.push_back({t.name, t, Whose::Hazard});
  for (int size = kBubbleSmallest; size <= kBubbleLargest; ++size) {
    const engine::Template t = bubble_drops::BlueSpikes(size);
    cases.push_back({t.name, t, Whose::Hazard});
  }
  for (int n = 1; n <= 7; ++n) {
    cases.push_back({"blue " + std::to_string(n), BlueProjectileTemplate(n), Whose::Own});
    cases.push_back({"red " + std::to_string(n), RedProjectileTemplate(n), Whose::Own});
  }
  for (int n = 1; n <= 2; ++n) cases.push_back({"cloud " + std::to_string(n), PoisonCloudTemplate(n), Whose::Own});
  for (ProjectileColour c : {ProjectileColour::Blue, ProjectileColour::Red})
    cases.push_back({"impact", ProjectileImpactTemplate(c), Whose::Own});
  cases.push_back({"the ship's shield", PlayerShieldTemplate(), Whose::Own});

  for (const Case& c : cases) {
    engine::GameObject& o = engine.Spawn(c.t, {0, 0});
    ExpectMarked(o, c.whose, c.what);
    // A bubble's poison marker and a purple bubble's shield, when they show, keep their sides.
    for (const char* part : {"poisonEnemyImage", "purpleShield"})
      for (engine::GameObject* child : o.Children())
        if (child->name == part) {
          child->SetActive(true);
          ExpectMarked(*child, std::string(part) == "purpleShield" ? Whose::Hazard : Whose::Own, c.what + " " + part);
        }
    engine.Destroy(o);
    Frames(1);
  }
}

// Every boss fought for a while, below half health and with a skill on so that all its attacks
// come: whatever it throws, and the boss itself, wears the hazard mark; the poison the player
// puts on it, the player's.
struct BossCase {
  int index;
  std::vector<std::string_view> attacks;  // all of them must come, or their marks were never seen
};

class BossLookMarksTest : public LookMarksTest, public ::testing::WithParamInterface<BossCase> {};

TEST_P(BossLookMarksTest, TheBossAndEveryAttackItThrowsWearTheHazardMark) {
  Ship({0, -7});
  PlayerStats.prRedShoot = true;  // a skill on, which boss 07 answers with its cancel wave
  BossFrame& boss = SpawnBoss(GetParam().index, {0, 5});
  StartHalfHealthAttack(boss);
  std::set<std::string> met;
  for (int step = 0; step < 100; ++step) {
    Frames(15);
    for (engine::GameObject* o : engine.Objects())
      if (!o->IsDestroying() && o->ActiveInHierarchy() && WhoseTag(o->tag) == Whose::Hazard &&
          met.insert(o->tag).second)
        ExpectMarked(*o, Whose::Hazard, o->tag);
  }
  for (std::string_view attack : GetParam().attacks) EXPECT_TRUE(met.contains(std::string(attack))) << attack;
  Hit(tags::kProjectileGreen);
  ExpectMarked(*boss.poisonEnemyImage.Get(), Whose::Own, "the poison on the boss");
}

INSTANTIATE_TEST_SUITE_P(
    EveryBoss, BossLookMarksTest,
    ::testing::Values(
        BossCase{0, {tags::kGameBoss01, tags::kShuriken, tags::kNeonProjectile, tags::kBlackHoleMiddle}},
        BossCase{1, {tags::kGameBoss01, tags::kNeonProjectile, tags::kBossPoisonCloud}},
        BossCase{2, {tags::kGameBoss01, tags::kNeonProjectile, tags::kGameBoss03Bomb}},
        BossCase{3, {tags::kGameBoss01, tags::kNeonProjectile, tags::kShuriken, tags::kBossShield}},
        BossCase{4, {tags::kGameBoss01, tags::kNeonProjectile, tags::kBoss05Spike, tags::kLightning}},
        BossCase{5, {tags::kGameBoss01, tags::kNeonProjectile, tags::kBoss07Mine, tags::kCancelShockWave}}));

// CIE L*a*b* distance of two sRGB colours: above about 40 two colours are not taken for each other.
double Distance(engine::Color a, engine::Color b) {
  auto lab = [](engine::Color c) {
    auto lin = [](double v) {
      v /= 255;
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = lin(c.r), g = lin(c.g), bl = lin(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.9505, y = 0.2126 * r + 0.7152 * g + 0.0722 * bl,
                 z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.089;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
  };
  const auto p = lab(a), q = lab(b);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

TEST_F(LookMarksTest, TheLooksPlayersMixedUpAreFarApartInColour) {
  // The body colour of a template's first drawn sprite, its own or a child's.
  auto body = [&](const engine::Template& t) {
    engine::GameObject& o = engine.Spawn(t, {0, 0});
    const engine::Sprite* s = o.GetComponent<engine::Sprite>();
    if (!s) s = o.GetComponentInChildren<engine::Sprite>();
    const engine::Color c = s ? s->shape.fill : engine::Color{};
    engine.Destroy(o);
    return c;
  };
  const struct {
    const char* what;
    engine::Color a, b;
  } pairs[] = {
      {"the player's cloud and the green bubbles' smoke", body(PoisonCloudTemplate(1)), body(bubble_drops::GreenSmoke())},
      {"glue and an orange bubble", body(bubble_drops::GlueFan()[0]), body(BubbleTemplate(BubbleColour::Orange, 1))},
      {"the enemies' heal and the player's cloud", body(bubble_drops::HealPlusSign()), body(PoisonCloudTemplate(1))},
  };
  for (const auto& p : pairs) EXPECT_GT(Distance(p.a, p.b), 40) << p.what;
}

}  // namespace
