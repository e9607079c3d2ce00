#pragma once
// Number texts of the currency, XP and level-score displays: a shortened value and its suffix.

#include <string>

struct CompactNumber {
  float mod = 0;        // the value as shown before its suffix (divided by 1000 or a million)
  std::string modText;  // `mod` as text
  std::string sign;     // the suffix, empty below the first bound
  std::string Text() const { return modText + sign; }
};

// From 1000 (included) the value in thousands with `decimals` places and "K", from a million "M";
// below 1000 a whole number.
CompactNumber CompactDisplayNumber(float value, int decimals);

// The level score: strictly between 1000 and a million in thousands with two places and "k",
// strictly between a million and a billion in millions with "m", anything else in the general
// number format. So 1000 itself shows "1000".
CompactNumber LevelScoreNumber(float score);

// Up to seven significant digits, no trailing zeros, exponent form from 1E+07: "999.5", "1E+09".
std::string GeneralNumberText(float value);
