#if BS_HAVE_SDL

#include "platform/sdl/soft_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRate = 44100;

// Interleaved stereo: a 440 Hz sine at `left` and `right` of full scale.
std::vector<std::int16_t> Sine(double seconds, double left, double right) {
  std::vector<std::int16_t> out;
  for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
    const double v = std::sin(2 * M_PI * 440 * i / kRate) * 32767;
    // Levels up to 1.0 fit: v stays within ±32767, so the rounded product never overflows 16 bits.
    out.push_back(static_cast<std::int16_t>(std::lround(v * left)));
    out.push_back(static_cast<std::int16_t>(std::lround(v * right)));
  }
  return out;
}

// Largest magnitude on either channel in a time range. Seconds become whole frames, then double
// into sample indices, and both ends are clamped to the buffer, so the default end means all of
// it.
int Peak(const std::vector<std::int16_t>& s, double fromSeconds = 0, double toSeconds = 1e9) {
  const auto from = std::min(s.size(), static_cast<std::size_t>(fromSeconds * kRate) * 2);
  const auto to = std::min(s.size(), static_cast<std::size_t>(std::min(toSeconds, 1e6) * kRate) * 2);
  int p = 0;
  for (std::size_t i = from; i < to; ++i) p = std::max(p, std::abs(static_cast<int>(s[i])));
  return p;
}

TEST(SoftLimiterTest, QuietMixPassesUntouchedAndLoudMixEasesUnderTheCeiling) {
  struct Case {
    double level;
    int lowestPeak, highestPeak;
  };
  const int ceiling = static_cast<int>(platform::SoftLimiter::kCeiling * 32768);
  const Case cases[] = {
      {0.3, 9830, 9830},  // under the threshold: not one sample changes
      {0.7, 18000, 23000},
      {1.0, 24000, ceiling},  // a clipped pile-up comes out compressed, not muted
  };
  for (const Case& c : cases) {
    platform::SoftLimiter limiter(kRate);
    std::vector<std::int16_t> s = Sine(0.5, c.level, c.level);
    const std::vector<std::int16_t> in = s;
    limiter.Process(s.data(), s.size() / 2, 2);
    EXPECT_GE(Peak(s), c.lowestPeak) << c.level;
    EXPECT_LE(Peak(s), c.highestPeak) << c.level;
    if (c.level < platform::SoftLimiter::kThreshold) {
      EXPECT_EQ(s, in);
    }
  }
}

TEST(SoftLimiterTest, BothSidesShareTheGainAndItRecoversAfterABurst) {
  platform::SoftLimiter limiter(kRate);
  std::vector<std::int16_t> loud = Sine(0.2, 1.0, 0.25);
  limiter.Process(loud.data(), loud.size() / 2, 2);
  int left = 0, right = 0;
  for (std::size_t i = 0; i < loud.size(); i += 2) {
    left = std::max(left, std::abs(static_cast<int>(loud[i])));
    right = std::max(right, std::abs(static_cast<int>(loud[i + 1])));
  }
  EXPECT_NEAR(static_cast<double>(right) / left, 0.25, 0.01) << "the quiet side is not pushed up";

  std::vector<std::int16_t> after = Sine(1.5, 0.3, 0.3);
  const std::vector<std::int16_t> in = after;
  limiter.Process(after.data(), after.size() / 2, 2);
  EXPECT_LT(Peak(after, 0, 0.05), Peak(in, 0, 0.05)) << "just after the burst the gain is still down";
  const std::size_t late = static_cast<std::size_t>(kRate) * 2;  // one second in
  EXPECT_EQ(std::vector<std::int16_t>(after.begin() + late, after.end()),
            std::vector<std::int16_t>(in.begin() + late, in.end()));
}

}  // namespace

#endif
