#pragma once
// Audio on SDL2_mixer: clips from "<soundsDir>/<name>.wav", 32 mixing channels, and each
// source's pause, resume and volume applied to the channels it started.

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine {

class SdlMixerAudio : public IAudioDevice {
 public:
  static constexpr int kChannels = 32;

  // The mixer on the default output, or a silent device when there is none.
  static std::unique_ptr<IAudioDevice> Open(const std::string& soundsDir);
  ~SdlMixerAudio() override;

  bool LoadClip(const std::string& resourceName) override;
  void PlayOneShot(int sourceId, const std::string& resourceName, float volume) override;
  void PauseSource(int sourceId) override;
  void ResumeSource(int sourceId) override;
  void SetSourceVolume(int sourceId, float volume) override;

 private:
  explicit SdlMixerAudio(std::string soundsDir);
  Mix_Chunk* Clip(const std::string& resourceName);
  static int MixVolume(float volume);

  std::string soundsDir_;
  std::map<std::string, Mix_Chunk*> clips_;
  std::set<std::string> missing_;  // reported once each
  std::vector<int> owner_;         // source id per channel, 0 for none
};

}  // namespace engine
