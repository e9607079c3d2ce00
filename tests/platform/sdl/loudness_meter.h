#pragma once
// EBU R128 measures of a mix as SDL's mixer writes it (interleaved 16-bit stereo), by libebur128.

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sdltest {

struct Loudness {
  double integrated = -HUGE_VAL;  // LUFS
  double range = 0;               // LU
  double truePeak = -HUGE_VAL;    // dBTP
  int clipped = 0;                // samples at full scale, either sign
};

inline Loudness Measure(const std::vector<std::int16_t>& stereo, int rate) {
  Loudness out;
  ebur128_state* st = ebur128_init(2, static_cast<unsigned long>(rate), EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK);
  if (!st) return out;
  ebur128_add_frames_short(st, stereo.data(), stereo.size() / 2);
  ebur128_loudness_global(st, &out.integrated);
  ebur128_loudness_range(st, &out.range);
  double peak = 0;
  for (unsigned c = 0; c < 2; ++c) {
    double p = 0;
    ebur128_true_peak(st, c, &p);
    peak = std::max(peak, p);
  }
  ebur128_destroy(&st);
  out.truePeak = peak > 0 ? 20 * std::log10(peak) : -HUGE_VAL;
  out.clipped = static_cast<int>(std::count_if(stereo.begin(), stereo.end(), [](std::int16_t v) { return v == 32767 || v == -32768; }));
  return out;
}

}  // namespace sdltest
