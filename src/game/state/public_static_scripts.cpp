#include "game/state/public_static_scripts.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/sprite.h"
#include "engine/ui/widgets.h"

void PublicStaticScripts::CheckAndSetSpriteColor(float maxHealth, float maxHealthStored, engine::Sprite& rend) {
  // Single precision, in this order: the shade of a hit must not depend on the compiler.
  float alpha = maxHealth * 100.0f / maxHealthStored * 255.0f / 100.0f;
  if (!(alpha > 0.0f)) return;
  if (alpha > 255.0f) alpha = 255.0f;
  // nearbyint rounds a tie to the even neighbour in the default rounding mode.
  rend.color = {255, 255, 255, static_cast<std::uint8_t>(std::nearbyint(alpha))};
}

void PublicStaticScripts::ConvertNumber(float numberToConvert, engine::Label& textToDisplay) {
  textToDisplay.SetText(ConvertNumberText(numberToConvert));
}

std::string FormatFixed(float value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // A float times 10^decimals (up to 12 places) is exact in a double, so the rounding sees the true value.
  const double scaled = std::round(static_cast<double>(value) * std::pow(10.0, decimals));
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", std::fabs(scaled));
  std::string text = digits;
  if (decimals > 0) {
    if (text.size() <= static_cast<std::size_t>(decimals)) text.insert(0, decimals + 1 - text.size(), '0');
    text.insert(text.size() - decimals, ".");
  }
  // Rounded to zero shows "0", never "-0".
  if (scaled < 0) text.insert(0, "-");
  return text;
}

std::string ConvertNumberText(float numberToConvert) {
  if (!std::isfinite(numberToConvert)) return FormatFixed(numberToConvert, 0);
  if (numberToConvert >= 1000000.0f) return FormatFixed(numberToConvert / 1000000.0f, 2) + "M";
  if (numberToConvert >= 1000.0f) return FormatFixed(numberToConvert / 1000.0f, 2) + "K";
  return FormatFixed(numberToConvert, 0);
}
