/*
 * Checks number shortening and the fading of sprites by health. The text cases go through
 * ConvertNumberText and, once, through ConvertNumber, which puts the same kind of text into a
 * label. The colour cases start from an odd shade, so that both a repaint and an untouched sprite
 * can be told apart.
 */
#include "game/state/public_static_scripts.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "engine/ui/widgets.h"

namespace {

TEST(ConvertNumberText, ShortensWithTwoDecimals) {
  // The unit is chosen before rounding, so 999999 stays in thousands as 1000.00K and 999.6 becomes
  // a plain 1000. Halves round away from zero, and negative numbers get no suffix.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {999.6f, "1000"},
      {999.4f, "999"},
      {0.0f, "0"},
      {2.5f, "3"},
      {0.5f, "1"},
      {-2.5f, "-3"},
      {-0.4f, "0"},
      {-5.0f, "-5"},
      {-1500.0f, "-1500"},
      {-2500000.0f, "-2500000"},
      {1000.0f, "1.00K"},
      {1234.0f, "1.23K"},
      {1235.0f, "1.24K"},
      {999999.0f, "1000.00K"},
      {1000000.0f, "1.00M"},
      {2500000.0f, "2.50M"},
      {123456789.0f, "123.46M"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertNumberText(c.value), c.text) << c.value;
}

TEST(ConvertNumber, WritesIntoTheLabel) {
  engine::Label label;
  PublicStaticScripts::ConvertNumber(10000.0f, label);
  EXPECT_EQ(label.text, "10.00K");
}

TEST(CheckAndSetSpriteColor, FadesByHealthShare) {
  // Alpha is the health share times 255, rounded with ties to even: 1 / 10 gives 25.5 and so 26.
  const struct {
    float health, stored;
    int alpha;
  } cases[] = {
      {5, 10, 128},  // 127.5: the tie goes to the even 128
      {1, 6, 42},    // 42.5: the tie goes to the even 42, not up
      {10, 10, 255},
      {1, 10, 26},
      // Single precision in the stated order gives an exact tie here; a double would not.
      {0.9f, 1, 230},
      {1.5f, 1.8f, 212},
      {20, 10, 255},  // above the stored maximum: held at full
  };
  for (const auto& c : cases) {
    engine::Sprite sprite;
    sprite.color = {10, 20, 30, 40};
    PublicStaticScripts::CheckAndSetSpriteColor(c.health, c.stored, sprite);
    EXPECT_EQ(sprite.color, (engine::Color{255, 255, 255, static_cast<std::uint8_t>(c.alpha)}))
        << c.health << "/" << c.stored << " gave alpha " << int(sprite.color.a);
  }
}

TEST(CheckAndSetSpriteColor, NoHealthLeavesTheLastShade) {
  // Zero and below are skipped entirely, so even the red, green and blue parts stay as they were.
  for (float health : {0.0f, -3.0f}) {
    engine::Sprite sprite;
    sprite.color = {10, 20, 30, 40};
    PublicStaticScripts::CheckAndSetSpriteColor(health, 10, sprite);
    EXPECT_EQ(sprite.color, (engine::Color{10, 20, 30, 40})) << health;
  }
}

}  // namespace
