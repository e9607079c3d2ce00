#pragma once
// Audio on SDL2_mixer: clips from "<soundsDir>/<name>.ogg" or ".wav", 32 mixing channels, and
// each source's pause, resume and volume applied to the channels it started. Each clip plays at
// its level under a master level, at most its voice limit of copies at once, at a pitch drawn
// within its spread; the music joins the mix after the channels, and a soft limiter shapes the
// final mix.

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_variation.h"
#include "platform/sdl/music_player.h"
#include "platform/sdl/soft_limiter.h"

namespace platform {

class SdlMixerAudio : public engine::IAudioDevice {
 public:
  static constexpr int kChannels = 32;
  // SDL_mixer sums the channels in 16 bits and clips there, before the limiter sees the mix,
  // so the headroom comes first: at this level a busy battle's sum stays under full scale. The
  // clip levels set the balance under it.
  static constexpr float kMasterLevel = 0.35f;
  // Copies of a clip with a pitch spread, evenly over it; each play picks one.
  static constexpr int kPitchVariants = 5;

  // The mixer on the default output, or a silent device when there is none.
  static std::unique_ptr<engine::IAudioDevice> Open(const std::string& soundsDir);
  ~SdlMixerAudio() override;

  bool LoadClip(const std::string& resourceName, const engine::ClipMix& mix) override;
  void PlayOneShot(int sourceId, const std::string& resourceName, float volume) override;
  void PauseSource(int sourceId) override;
  void ResumeSource(int sourceId) override;
  void SetSourceVolume(int sourceId, float volume) override;
  void PlayMusic(const std::string& theme, float level, float fadeSeconds) override;
  void SetMusicVolume(float volume, float rampSeconds) override;

  // Sample frames the mixer has put out so far: tests pace scripted sounds by it.
  std::uint64_t FramesMixed() const { return framesMixed_.load(); }

 private:
  explicit SdlMixerAudio(std::string soundsDir);
  Mix_Chunk* Clip(const std::string& resourceName);
  // The copy of `clip` to play this time: one of its pitch variants, or the clip itself.
  Mix_Chunk* Variant(Mix_Chunk* clip);
  // A free channel, or the oldest copy of `chunk` when it is at its voice limit; -1 if none.
  int ChannelFor(const Mix_Chunk* chunk) const;
  static int MixVolume(float volume);
  // SDL_mixer's post-mix hook, on the audio thread.
  static void PostMix(void* self, Uint8* stream, int bytes);

  std::string soundsDir_;
  std::map<std::string, Mix_Chunk*> clips_;
  std::set<std::string> missing_;  // reported once each
  std::vector<int> owner_;         // source id per channel, 0 for none
  std::vector<std::uint64_t> started_;  // per channel: when its clip started, counted in plays
  std::vector<const Mix_Chunk*> playing_;  // per channel: the clip it plays (whichever variant)
  struct Variants {
    std::vector<Mix_Chunk*> chunks;
    int last = -1;
  };
  std::map<const Mix_Chunk*, Variants> variants_;
  engine::AudioVariation variation_;
  std::unique_ptr<MusicPlayer> music_;  // with the limiter hook only: it mixes there
  std::vector<float> mix_;  // the audio thread's mix in floating point
  int rate_ = 44100;
  std::uint64_t plays_ = 0;
  std::map<const Mix_Chunk*, int> voiceLimits_;
  int outputChannels_ = 2;
  SoftLimiter limiter_;  // used only on the audio thread
  std::atomic<std::uint64_t> framesMixed_{0};
};

}  // namespace platform
