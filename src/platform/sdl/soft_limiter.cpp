#include "platform/sdl/soft_limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

SoftLimiter::SoftLimiter(int sampleRate, float releaseSeconds)
    : release_(std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

float SoftLimiter::Gain(float peak) {
  constexpr float kKnee = kCeiling - kThreshold;
  // The envelope jumps to a new peak at once, so the gain is low enough on the peak itself.
  envelope_ = std::max(peak, envelope_ * release_);
  if (envelope_ <= kThreshold) return 1.0f;
  // tanh bends the level above the threshold smoothly towards the ceiling, never past it.
  const float target = kThreshold + kKnee * std::tanh((envelope_ - kThreshold) / kKnee);
  return target / envelope_;
}

void SoftLimiter::Process(std::int16_t* samples, std::size_t frames, int channels) {
  constexpr float kFull = 32768.0f;
  for (std::size_t f = 0; f < frames; ++f) {
    std::int16_t* frame = samples + f * static_cast<std::size_t>(channels);
    float peak = 0.0f;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(static_cast<float>(frame[c])) / kFull);
    const float gain = Gain(peak);
    if (gain == 1.0f) continue;
    for (int c = 0; c < channels; ++c)
      frame[c] = static_cast<std::int16_t>(std::lround(static_cast<float>(frame[c]) * gain));
  }
}

void SoftLimiter::Process(float* samples, std::size_t frames, int channels) {
  for (std::size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * static_cast<std::size_t>(channels);
    float peak = 0.0f;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(frame[c]));
    const float gain = Gain(peak);
    if (gain == 1.0f) continue;
    for (int c = 0; c < channels; ++c) frame[c] *= gain;
  }
}

}  // namespace platform
