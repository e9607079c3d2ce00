#pragma once
// Two shared operations used by many behaviours: the damage fade and the compact number text.

#include <string>

namespace engine {
class Sprite;
class Label;
}  // namespace engine

struct PublicStaticScripts {
  // Fades a damaged enemy: white with alpha = health share of 255. At zero health the colour is kept.
  static void CheckAndSetSpriteColor(float maxHealth, float maxHealthStored, engine::Sprite& rend);
  // Writes ConvertNumberText(numberToConvert) into the label.
  static void ConvertNumber(float numberToConvert, engine::Label& textToDisplay);
};

// 1000 … 999999 as "1.50K", from a million as "2.50M" (two decimals), below 1000 as a whole number.
std::string ConvertNumberText(float numberToConvert);

// `value` rounded to `decimals` places, halves away from zero, with "." as decimal point.
std::string FormatFixed(float value, int decimals);
