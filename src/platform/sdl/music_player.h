#pragma once
// MusicPlayer: the game's music on the mixer. The theme asked for last fades in while the ones
// before it fade out (an equal-power cross-fade), under one music volume that eases to its
// target. Themes are asked for on the game's thread and mixed on the audio thread.

#include <cstddef>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace platform {

class MusicStream;

class MusicPlayer {
 public:
  // Themes are "<soundsDir>/<theme>.ogg", played at the mixer's `rate` and `channels`.
  MusicPlayer(std::string soundsDir, int rate, int channels);
  ~MusicPlayer();

  void Play(const std::string& theme, float level, float fadeSeconds);
  void SetVolume(float volume, float rampSeconds);
  // Adds the music's next `frames` frames into `out` (interleaved, 1 is full scale).
  void MixInto(float* out, std::size_t frames);

 private:
  struct Voice {
    Voice();
    Voice(Voice&&) noexcept;
    Voice& operator=(Voice&&) noexcept;
    ~Voice();
    std::string theme;
    std::unique_ptr<MusicStream> stream;
    float level = 1.0f;
    float fade = 0.0f;  // 0 silent … 1 fully in
    float target = 1.0f;
    float step = 1.0f;  // fade change per frame
  };
  static float FadeGain(float fade);
  float Steps(float seconds) const;

  std::string soundsDir_;
  int rate_, channels_;
  std::mutex mutex_;  // guards what follows: both threads use it
  std::vector<Voice> voices_;  // the last one is the theme asked for
  std::vector<Voice> finished_;  // faded out, freed on the game's thread
  float volume_ = 1.0f, volumeTarget_ = 1.0f, volumeStep_ = 1.0f;
  std::set<std::string> missing_;  // reported once each
};

}  // namespace platform
