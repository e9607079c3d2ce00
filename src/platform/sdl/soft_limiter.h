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
  static constexpr float kThreshold = 0.6f;  // of full scale
  // About -2 dB of full scale: far enough under it that the peaks between samples, which a
  // phone's converter rebuilds, stay under -1 dB too.
  static constexpr float kCeiling = 0.8f;

  SoftLimiter(int sampleRate, float releaseSeconds = 0.15f);

  // Limits interleaved 16-bit samples in place.
  void Process(std::int16_t* samples, std::size_t frames, int channels);
  // The same for samples where 1 is full scale (a mix that may pass it before the limiter).
  void Process(float* samples, std::size_t frames, int channels);

 private:
  float Gain(float peak);  // for a frame's peak, moving the envelope on
  float release_;  // the envelope's fall per sample
  float envelope_ = 0.0f;
};

}  // namespace platform
