// Reduced flashing: however fast the game blinks a glow, it is drawn at most three times in any
// second, each flash fading in and out; boss 05's neon flashes, the other bosses' glows and the
// hit blink are drawn so, while the game switches them exactly as before. With the preference
// off everything draws as the game switches it.

#include "game/feedback/flash_calm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <vector>

#include "game/bosses/boss03/game_boss03_bomb_attack.h"
#include "game/bosses/boss03/game_boss03_script.h"
#include "game/bosses/boss05/game_boss05_script.h"
#include "game/bosses/boss_test_support.h"
#include "game/state/preferences.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// What a trace of drawn strengths shows: the most flashes (rises from a low) that any one second
// holds, and the largest change from one frame to the next.
struct Flashes {
  int mostInASecond = 0;
  float steepest = 0;
};

Flashes Measure(const std::vector<float>& drawn) {
  Flashes f;
  std::deque<std::size_t> starts;  // the frames flashes began at, within the last second
  for (std::size_t i = 1; i < drawn.size(); ++i) {
    f.steepest = std::max(f.steepest, std::abs(drawn[i] - drawn[i - 1]));
    // A flash begins where the strength turns to rise, by a tenth or more up to its peak.
    const bool turnsUp = drawn[i] > drawn[i - 1] && (i == 1 || drawn[i - 1] <= drawn[i - 2]);
    std::size_t peak = i;
    while (peak + 1 < drawn.size() && drawn[peak + 1] >= drawn[peak]) ++peak;
    if (turnsUp && drawn[peak] - drawn[i - 1] >= 0.1f) starts.push_back(i);
    while (!starts.empty() && static_cast<float>(i - starts.front()) * kFrame >= 1.0f) starts.pop_front();
    f.mostInASecond = std::max(f.mostInASecond, static_cast<int>(starts.size()));
  }
  return f;
}

TEST(FlashEnvelope, AnyBlinkIsAtMostThreeSoftFlashesASecond) {
  struct Case {
    const char* what;
    float on, off;  // seconds shown, then hidden, again and again; off 0 is a steady glow
    int flashes;    // the most any second holds
  };
  const Case cases[] = {
      {"boss 05's neon blink", 0.15f, 0.15f, 3},
      {"a flicker every other frame", kFrame, kFrame, 3},
      {"a slow pulse, left as it is", 0.5f, 0.5f, 1},
      {"a steady glow", 1, 0, 1},
  };
  for (const Case& c : cases) {
    FlashEnvelope envelope;
    std::vector<float> drawn{0};  // from dark
    for (int frame = 0; frame < 6 * 60; ++frame) {
      const float t = std::fmod(static_cast<float>(frame) * kFrame, c.on + c.off);
      envelope.Step(c.off == 0 || t < c.on, kFrame);
      drawn.push_back(envelope.Eased());
    }
    const Flashes f = Measure(drawn);
    EXPECT_EQ(f.mostInASecond, c.flashes) << c.what;
    EXPECT_LT(f.steepest, 0.3f) << c.what << ": no flash jumps on or off in one frame";
    if (c.off == 0) {
      EXPECT_FLOAT_EQ(drawn.back(), 1) << c.what;
    }
  }
}

class FlashCalmTest : public bosstest::BossScenePointsTest {
 protected:
  // Boss 05 in its flash phase for `seconds`: per frame, whether the game shows the glow and how
  // strongly it is drawn (the glow's own sprite, or its calm stand-in).
  struct Trace {
    std::vector<bool> shown;
    std::vector<float> drawn;
  };
  Trace FlashPhase(double seconds) {
    auto& boss = SpawnBoss<GameBoss05Script>(GameBoss05Script::kTableIndex);
    boss.currentHealth = 0.7f * boss.maxHealth;
    engine::GameObject& glow = *boss.neonFlash.Get();
    const CalmFlash* calm = nullptr;
    for (const CalmFlash* c : All<CalmFlash>())
      if (c->flash.Get() == &glow) calm = c;
    EXPECT_NE(calm, nullptr);
    const engine::Sprite& own = *glow.GetComponent<engine::Sprite>();
    Trace t;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frames(1);
      t.shown.push_back(glow.activeSelf());
      t.drawn.push_back(glow.activeSelf() && own.enabled ? own.color.a / 255.0f : 0.0f);
      if (calm) t.drawn.back() = std::max(t.drawn.back(), calm->DrawnAlpha());
    }
    return t;
  }
  static int Switches(const std::vector<bool>& shown) {
    int n = 0;
    for (std::size_t i = 1; i < shown.size(); ++i) n += shown[i] != shown[i - 1];
    return n;
  }
};

TEST_F(FlashCalmTest, Boss05sNeonFlashesAreDrawnAtMostThreeASecondWhileTheGameBlinksAsBefore) {
  const Trace plain = FlashPhase(6);
  const Flashes asSwitched = Measure(plain.drawn);
  EXPECT_GT(asSwitched.mostInASecond, 3) << "the game's own blink, drawn as it is switched";

  FreshStatics();
  for (engine::GameObject* o : engine.Objects())
    if (o->GetComponent<BossFrame>()) engine.Destroy(*o);
  Frames(1);
  Preferences.reducedFlashOnOff = true;
  const Trace calm = FlashPhase(6);
  const Flashes f = Measure(calm.drawn);
  std::printf("boss 05's neon flashes: %d a second as the game switches them, %d drawn with reduced flashing; "
              "largest change in a frame %.2f\n",
              asSwitched.mostInASecond, f.mostInASecond, f.steepest);
  EXPECT_LE(f.mostInASecond, 3);
  EXPECT_GE(f.mostInASecond, 2) << "still seen to flash";
  EXPECT_LT(f.steepest, 0.3f);
  EXPECT_EQ(calm.shown, plain.shown) << "the game switches its glow at the same frames";
  EXPECT_GT(Switches(calm.shown), 30);
}

TEST_F(FlashCalmTest, AHitBlinkUnderFireIsAtMostThreeSoftFlashesASecond) {
  Preferences.reducedFlashOnOff = true;
  BossFrame& boss = SpawnBoss(0, {0, 5});
  const engine::Sprite& hull = *boss.sprite.Get();
  std::vector<float> red;
  for (int i = 0; i < 4 * 60; ++i) {
    Touch(tags::kProjectileBlue);  // a shot every frame, as a held finger fires
    Frames(1);
    red.push_back(1 - hull.color.g / 255.0f);  // how far toward the blink's red
  }
  const float most = *std::max_element(red.begin(), red.end());
  ASSERT_GT(most, 0) << "the blink is still shown";
  for (float& r : red) r /= most;
  const Flashes f = Measure(red);
  EXPECT_LE(f.mostInASecond, 3);
  EXPECT_LT(f.steepest, 0.3f);
}

TEST_F(FlashCalmTest, ABombFusesFlickerSlowsToAtMostThreeThrobsASecond) {
  for (bool reduced : {false, true}) {
    FreshStatics();
    for (engine::GameObject* o : engine.Objects())
      if (o->GetComponent<BossFrame>() || o->GetComponent<GameBoss03BombAttack>()) engine.Destroy(*o);
    Preferences.reducedFlashOnOff = reduced;
    Ship({0, -7});
    SpawnBoss<GameBoss03Script>(GameBoss03Script::kTableIndex);
    Seconds(5.05);  // the first bomb hangs under the boss for a second
    const std::vector<GameBoss03BombAttack*> bombs = All<GameBoss03BombAttack>();
    ASSERT_EQ(bombs.size(), 1u);
    const engine::GameObject& fuse = *bombs[0]->gameObject().FindChild("bombFuse");
    std::vector<float> swell;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      swell.push_back(fuse.localScale().x);
    }
    const int most = Measure(swell).mostInASecond;
    if (reduced) {
      EXPECT_LE(most, 3);
    } else {
      EXPECT_GT(most, 3) << "the game's own flicker";
    }
  }
}

TEST_F(FlashCalmTest, WithReducedFlashingOffTheStandInsDrawNothing) {
  BossFrame& boss = SpawnBoss(4, {0, 5});
  boss.currentHealth = 0.7f * boss.maxHealth;
  Seconds(1);
  for (const CalmFlash* c : All<CalmFlash>()) {
    EXPECT_EQ(c->DrawnAlpha(), 0);
    EXPECT_TRUE(c->flash->GetComponent<engine::Sprite>()->enabled);
  }
  Hit(tags::kProjectileBlue);
  EXPECT_EQ(boss.sprite->color, BossFrame::kBlinkRed) << "the blink shows at once";
}

}  // namespace
