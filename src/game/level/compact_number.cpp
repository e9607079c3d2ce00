#include "game/level/compact_number.h"

#include <cmath>
#include <cstdio>

#include "game/state/public_static_scripts.h"

CompactNumber CompactDisplayNumber(float value, int decimals) {
  if (value >= 1000000.0f) {
    const float mod = value / 1000000.0f;
    return {mod, FormatFixed(mod, decimals), "M"};
  }
  if (value >= 1000.0f) {
    const float mod = value / 1000.0f;
    return {mod, FormatFixed(mod, decimals), "K"};
  }
  return {value, FormatFixed(value, 0), ""};
}

CompactNumber LevelScoreNumber(float score) {
  if (score > 1000.0f && score < 1000000.0f) {
    const float mod = score / 1000.0f;
    return {mod, FormatFixed(mod, 2), "k"};
  }
  if (score > 1000000.0f && score < 1000000000.0f) {
    const float mod = score / 1000000.0f;
    return {mod, FormatFixed(mod, 2), "m"};
  }
  return {score, GeneralNumberText(score), ""};
}

std::string GeneralNumberText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // never "-0"
  char text[32];
  // %G drops trailing zeros and switches to the exponent form at the seventh digit, like the
  // general format of a single-precision number.
  std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
  return text;
}
