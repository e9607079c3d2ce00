#include "platform/sdl/music_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/sdl/music_stream.h"

namespace platform {

MusicPlayer::Voice::Voice() = default;
MusicPlayer::Voice::Voice(Voice&&) noexcept = default;
MusicPlayer::Voice& MusicPlayer::Voice::operator=(Voice&&) noexcept = default;
MusicPlayer::Voice::~Voice() = default;

MusicPlayer::MusicPlayer(std::string soundsDir, int rate, int channels)
    : soundsDir_(std::move(soundsDir)), rate_(rate), channels_(channels) {}

MusicPlayer::~MusicPlayer() = default;

float MusicPlayer::Steps(float seconds) const { return 1.0f / std::max(1.0f, seconds * static_cast<float>(rate_)); }

float MusicPlayer::FadeGain(float fade) {
  // Equal power: halfway through a cross-fade both themes sound at -3 dB, so the sum holds.
  return std::sin(std::clamp(fade, 0.0f, 1.0f) * 1.5707963f);
}

void MusicPlayer::Play(const std::string& theme, float level, float fadeSeconds) {
  std::vector<Voice> freed;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    freed.swap(finished_);
    if (!voices_.empty() && voices_.back().theme == theme && voices_.back().target > 0) {
      voices_.back().level = level;
      return;
    }
  }
  Voice next;
  next.theme = theme;
  next.level = level;
  next.step = Steps(fadeSeconds);
  if (!theme.empty()) {
    std::string why;
    next.stream = MusicStream::Open(soundsDir_ + "/" + theme + ".ogg", rate_, channels_, why);
    if (!next.stream && missing_.insert(theme).second)
      std::fprintf(stderr, "Music '%s' not loaded from %s/%s.ogg: %s\n", theme.c_str(), soundsDir_.c_str(),
                   theme.c_str(), why.c_str());
  }
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& v : voices_) {
    v.target = 0.0f;
    v.step = Steps(fadeSeconds);
  }
  // A missing theme still takes the place of the one before, which fades out as asked.
  voices_.push_back(std::move(next));
}

void MusicPlayer::SetVolume(float volume, float rampSeconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  volumeTarget_ = std::clamp(volume, 0.0f, 1.0f);
  volumeStep_ = Steps(rampSeconds);
}

void MusicPlayer::MixInto(float* out, std::size_t frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  const float n = static_cast<float>(frames);
  const float volumeFrom = volume_;
  const float volumeTo = volume_ < volumeTarget_ ? std::min(volumeTarget_, volume_ + volumeStep_ * n)
                                                 : std::max(volumeTarget_, volume_ - volumeStep_ * n);
  volume_ = volumeTo;
  for (std::size_t i = 0; i < voices_.size();) {
    Voice& v = voices_[i];
    const float fadeFrom = v.fade;
    v.fade = v.fade < v.target ? std::min(v.target, v.fade + v.step * n) : std::max(v.target, v.fade - v.step * n);
    bool playing = true;
    if (v.stream)
      playing = v.stream->MixInto(out, frames, FadeGain(fadeFrom) * v.level * volumeFrom,
                                  FadeGain(v.fade) * v.level * volumeTo);
    const bool gone = v.target == 0.0f && v.fade == 0.0f;
    if (!playing) v.stream.reset();  // undecodable: silent from here on
    if (gone && i + 1 < voices_.size()) {
      finished_.push_back(std::move(v));
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace platform
