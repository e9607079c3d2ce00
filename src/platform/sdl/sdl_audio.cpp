#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

std::unique_ptr<engine::IAudioDevice> SdlMixerAudio::Open(const std::string& soundsDir) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "No audio device (%s); the game runs silent.\n", SDL_GetError());
    return std::make_unique<engine::NullAudioDevice>();
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "No audio device (%s); the game runs silent.\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<engine::NullAudioDevice>();
  }
  // Opening resets the mixer to 8 channels; layered pops need more.
  Mix_AllocateChannels(kChannels);
  Mix_MasterVolume(MixVolume(kMasterLevel));
  std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio(soundsDir));
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS) {
    audio->limiter_ = SoftLimiter(rate);
    audio->outputChannels_ = channels;
    Mix_SetPostMix(&SdlMixerAudio::PostMix, audio.get());
  } else {
    std::fprintf(stderr, "The audio output is not 16-bit; the mix plays without its limiter.\n");
  }
  return audio;
}

SdlMixerAudio::SdlMixerAudio(std::string soundsDir)
    : soundsDir_(std::move(soundsDir)), owner_(kChannels, 0), started_(kChannels, 0), limiter_(44100) {}

SdlMixerAudio::~SdlMixerAudio() {
  Mix_SetPostMix(nullptr, nullptr);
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

bool SdlMixerAudio::LoadClip(const std::string& resourceName, const engine::ClipMix& mix) {
  Mix_Chunk* chunk = Clip(resourceName);
  if (!chunk) return false;
  Mix_VolumeChunk(chunk, MixVolume(mix.level));
  voiceLimits_[chunk] = mix.maxVoices;
  return true;
}

int SdlMixerAudio::ChannelFor(const Mix_Chunk* chunk) const {
  int free = -1, copies = 0, oldest = -1;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (!Mix_Playing(ch)) {
      if (free < 0) free = ch;
      continue;
    }
    if (Mix_GetChunk(ch) != chunk) continue;
    ++copies;
    if (oldest < 0 || started_[static_cast<std::size_t>(ch)] < started_[static_cast<std::size_t>(oldest)]) oldest = ch;
  }
  const auto limit = voiceLimits_.find(chunk);
  if (limit != voiceLimits_.end() && limit->second > 0 && copies >= limit->second) return oldest;
  return free;
}

void SdlMixerAudio::PlayOneShot(int sourceId, const std::string& resourceName, float volume) {
  Mix_Chunk* chunk = Clip(resourceName);
  if (!chunk) return;
  const int ch = ChannelFor(chunk);
  if (ch < 0) return;
  // Set the volume first so it is right from the first sample; playing on a busy channel
  // stops what it played.
  Mix_Volume(ch, MixVolume(volume));
  if (Mix_PlayChannel(ch, chunk, 0) != ch) return;
  owner_[static_cast<std::size_t>(ch)] = sourceId;
  started_[static_cast<std::size_t>(ch)] = ++plays_;
}

void SdlMixerAudio::PostMix(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlMixerAudio*>(self);
  const int channels = audio->outputChannels_;
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(std::int16_t) * static_cast<std::size_t>(channels));
  audio->limiter_.Process(reinterpret_cast<std::int16_t*>(stream), frames, channels);
  audio->framesMixed_ += frames;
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

}  // namespace platform
