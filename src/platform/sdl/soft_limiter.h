#pragma once
// SoftLimiter: the last stage of the mix, easing loud peaks down instead of letting them clip.

#include <cstddef>
#include <cstdint>

namespace platform {

// A peak limiter with a soft knee, its gain shared by all channels of a frame so the stereo
// image stays put. Below the threshold samples pass unchanged; above it the gain eases down so
// that no sample passes the ceiling, and it recovers over the release time.
class SoftLimiter {
 public:
  static constexpr float kThreshold = 0.5f;  // of full scale
  static constexpr float kCeiling = 0.9f;

  SoftLimiter(int sampleRate, float releaseSeconds = 0.15f);

  // Limits interleaved 16-bit samples in place.
  void Process(std::int16_t* samples, std::size_t frames, int channels);

 private:
  float release_;  // the envelope's fall per sample
  float envelope_ = 0.0f;
};

}  // namespace platform
