#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

std::unique_ptr<IAudioDevice> SdlMixerAudio::Open(const std::string& soundsDir) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "No audio device (%s); the game runs silent.\n", SDL_GetError());
    return std::make_unique<NullAudioDevice>();
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "No audio device (%s); the game runs silent.\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<NullAudioDevice>();
  }
  // Opening resets the mixer to 8 channels; layered pops need more.
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<IAudioDevice>(new SdlMixerAudio(soundsDir));
}

SdlMixerAudio::SdlMixerAudio(std::string soundsDir) : soundsDir_(std::move(soundsDir)), owner_(kChannels, 0) {}

SdlMixerAudio::~SdlMixerAudio() {
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudio::MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* SdlMixerAudio::Clip(const std::string& resourceName) {
  if (auto it = clips_.find(resourceName); it != clips_.end()) return it->second;
  if (missing_.count(resourceName)) return nullptr;
  const std::string path = soundsDir_ + "/" + resourceName + ".wav";
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    std::fprintf(stderr, "Sound '%s' not loaded from %s: %s\n", resourceName.c_str(), path.c_str(), Mix_GetError());
    missing_.insert(resourceName);
    return nullptr;
  }
  clips_[resourceName] = chunk;
  return chunk;
}

bool SdlMixerAudio::LoadClip(const std::string& resourceName) { return Clip(resourceName) != nullptr; }

void SdlMixerAudio::PlayOneShot(int sourceId, const std::string& resourceName, float volume) {
  Mix_Chunk* chunk = Clip(resourceName);
  if (!chunk) return;
  // Pick the channel first so its volume is right from the first sample.
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Mix_Playing(ch)) continue;
    Mix_Volume(ch, MixVolume(volume));
    if (Mix_PlayChannel(ch, chunk, 0) == ch) owner_[static_cast<std::size_t>(ch)] = sourceId;
    return;
  }
}

void SdlMixerAudio::PauseSource(int sourceId) {
  for (int ch = 0; ch < kChannels; ++ch)
    if (owner_[static_cast<std::size_t>(ch)] == sourceId && Mix_Playing(ch)) Mix_Pause(ch);
}

void SdlMixerAudio::ResumeSource(int sourceId) {
  for (int ch = 0; ch < kChannels; ++ch)
    if (owner_[static_cast<std::size_t>(ch)] == sourceId) Mix_Resume(ch);
}

void SdlMixerAudio::SetSourceVolume(int sourceId, float volume) {
  for (int ch = 0; ch < kChannels; ++ch)
    if (owner_[static_cast<std::size_t>(ch)] == sourceId && Mix_Playing(ch)) Mix_Volume(ch, MixVolume(volume));
}

}  // namespace engine
