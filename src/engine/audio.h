#pragma once
// Audio: clips by resource name, played on audio sources layered over what they already play.

#include <map>
#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace engine {

// Where a clip sits in the mix: its level (times the playing source's volume) and how many
// copies of it may sound at once; a copy beyond that replaces the oldest one still sounding.
struct ClipMix {
  float level = 1.0f;
  int maxVoices = 0;  // 0: no limit of its own
  // Each play picks its pitch within this many cents either way, so a sound heard hundreds of
  // times a level does not tire; 0 plays the clip as it is.
  float pitchSpreadCents = 0.0f;
};

class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;
  // Makes the clip known; false when it cannot be loaded (the game plays nothing then).
  virtual bool LoadClip(const std::string& resourceName, const ClipMix& mix) = 0;
  virtual void PlayOneShot(int sourceId, const std::string& resourceName, float volume) = 0;
  virtual void PauseSource(int sourceId) = 0;
  virtual void ResumeSource(int sourceId) = 0;
  virtual void SetSourceVolume(int sourceId, float volume) = 0;
  // Music: one theme at a time, looping without a seam. Another theme cross-fades in over
  // `fadeSeconds` at its own `level`; the theme already playing goes on; an empty name fades
  // the music out.
  virtual void PlayMusic(const std::string& /*theme*/, float /*level*/, float /*fadeSeconds*/) {}
  // The level of all music (0 … 1), eased there over `rampSeconds`: the pause's dip, the sound switch.
  virtual void SetMusicVolume(float /*volume*/, float /*rampSeconds*/) {}
};

class NullAudioDevice : public IAudioDevice {
 public:
  bool LoadClip(const std::string&, const ClipMix&) override { return true; }
  void PlayOneShot(int, const std::string&, float) override {}
  void PauseSource(int) override {}
  void ResumeSource(int) override {}
  void SetSourceVolume(int, float) override {}
};

// Remembers every play, for tests and the headless mode.
class RecordingAudioDevice : public IAudioDevice {
 public:
  struct Play {
    int sourceId;
    std::string clip;
    float volume;
  };
  bool LoadClip(const std::string& clip, const ClipMix& mix) override {
    mixes[clip] = mix;
    return true;
  }
  void PlayOneShot(int sourceId, const std::string& clip, float volume) override {
    plays.push_back({sourceId, clip, volume});
  }
  void PauseSource(int) override {}
  void ResumeSource(int) override {}
  void SetSourceVolume(int, float) override {}
  void PlayMusic(const std::string& theme, float level, float) override { music.push_back({theme, level}); }
  void SetMusicVolume(float volume, float) override { musicVolume = volume; }
  std::vector<Play> plays;
  std::map<std::string, ClipMix> mixes;
  struct Music {
    std::string theme;
    float level;
  };
  std::vector<Music> music;  // every theme asked for, in order
  float musicVolume = 1.0f;
};

class AudioSource : public Behaviour {
 public:
  AudioSource();
  std::string clip;  // the source's own clip (music or the last clip set)
  float volume = 1.0f;
  bool mute = false;
  bool paused = false;

  // Plays `resourceName` once over whatever the source is playing.
  void PlayOneShot(const std::string& resourceName);
  void Pause();
  void UnPause();
  void SetVolume(float v);
  int sourceId() const { return sourceId_; }

 private:
  float EffectiveVolume() const { return mute ? 0.0f : volume; }
  int sourceId_;
};

}  // namespace engine
