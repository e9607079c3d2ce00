#include "platform/sdl/soft_limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

SoftLimiter::SoftLimiter(int sampleRate, float releaseSeconds)
    : release_(std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

void SoftLimiter::Process(std::int16_t* samples, std::size_t frames, int channels) {
  constexpr float kFull = 32768.0f;
  constexpr float kKnee = kCeiling - kThreshold;
  for (std::size_t f = 0; f < frames; ++f) {
    std::int16_t* frame = samples + f * static_cast<std::size_t>(channels);
    float peak = 0.0f;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(static_cast<float>(frame[c])) / kFull);
    // The envelope jumps to a new peak at once, so the gain is low enough on the peak itself.
    envelope_ = std::max(peak, envelope_ * release_);
    if (envelope_ <= kThreshold) continue;
    // tanh bends the level above the threshold smoothly towards the ceiling, never past it.
    const float target = kThreshold + kKnee * std::tanh((envelope_ - kThreshold) / kKnee);
    const float gain = target / envelope_;
    for (int c = 0; c < channels; ++c)
      frame[c] = static_cast<std::int16_t>(std::lround(static_cast<float>(frame[c]) * gain));
  }
}

}  // namespace platform
