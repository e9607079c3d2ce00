#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// A copy of a clip played `factor` times faster (higher for a factor over 1), by SDL's resampler.
Mix_Chunk* PitchShifted(const Mix_Chunk& clip, double factor, int rate, int channels) {
  SDL_AudioStream* s = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels),
                                          static_cast<int>(std::lround(rate * factor)), AUDIO_S16SYS,
                                          static_cast<Uint8>(channels), rate);
  if (!s) return nullptr;
  Mix_Chunk* out = nullptr;
  if (SDL_AudioStreamPut(s, clip.abuf, static_cast<int>(clip.alen)) == 0 && SDL_AudioStreamFlush(s) == 0) {
    const int bytes = SDL_AudioStreamAvailable(s);
    auto* buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(std::max(bytes, 1))));
    if (buf && SDL_AudioStreamGet(s, buf, bytes) == bytes && (out = Mix_QuickLoad_RAW(buf, static_cast<Uint32>(bytes))))
      out->allocated = 1;  // Mix_FreeChunk frees the samples too
    else
      SDL_free(buf);
  }
  SDL_FreeAudioStream(s);
  return out;
}

}  // namespace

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
    audio->rate_ = rate;
    audio->music_ = std::make_unique<MusicPlayer>(audio->soundsDir_, rate, channels);
    Mix_SetPostMix(&SdlMixerAudio::PostMix, audio.get());
  } else {
    std::fprintf(stderr, "The audio output is not 16-bit; the mix plays without its limiter and music.\n");
  }
  return audio;
}

SdlMixerAudio::SdlMixerAudio(std::string soundsDir)
    : soundsDir_(std::move(soundsDir)),
      owner_(kChannels, 0),
      started_(kChannels, 0),
      playing_(kChannels, nullptr),
      limiter_(44100) {}

SdlMixerAudio::~SdlMixerAudio() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (auto& [clip, v] : variants_)
    for (Mix_Chunk* chunk : v.chunks) Mix_FreeChunk(chunk);
  for (auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudio::MixVolume(float volume) {
  // SDL_mixer volumes run from 0 to 128, so the master level 0.35 gives 44.8, rounded to 45.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* SdlMixerAudio::Clip(const std::string& resourceName) {
  if (auto it = clips_.find(resourceName); it != clips_.end()) return it->second;
  if (missing_.count(resourceName)) return nullptr;
  // The longer sounds come compressed, the short ones as plain samples.
  std::string path = soundsDir_ + "/" + resourceName + ".ogg";
  SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb");
  if (probe)
    SDL_RWclose(probe);
  else
    path = soundsDir_ + "/" + resourceName + ".wav";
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
  if (mix.pitchSpreadCents > 0 && !variants_.count(chunk)) {
    Variants& v = variants_[chunk];
    for (int k = 0; k < kPitchVariants; ++k) {
      const double cents = mix.pitchSpreadCents * (2.0 * k / (kPitchVariants - 1) - 1.0);
      if (Mix_Chunk* copy = PitchShifted(*chunk, std::pow(2.0, cents / 1200.0), rate_, outputChannels_))
        v.chunks.push_back(copy);
    }
  }
  for (Mix_Chunk* copy : variants_[chunk].chunks) Mix_VolumeChunk(copy, MixVolume(mix.level));
  return true;
}

Mix_Chunk* SdlMixerAudio::Variant(Mix_Chunk* clip) {
  const auto it = variants_.find(clip);
  if (it == variants_.end() || it->second.chunks.empty()) return clip;
  Variants& v = it->second;
  v.last = variation_.Pick(static_cast<int>(v.chunks.size()), v.last);
  return v.chunks[static_cast<std::size_t>(v.last)];
}

int SdlMixerAudio::ChannelFor(const Mix_Chunk* chunk) const {
  int free = -1, copies = 0, oldest = -1;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (!Mix_Playing(ch)) {
      if (free < 0) free = ch;
      continue;
    }
    if (playing_[static_cast<std::size_t>(ch)] != chunk) continue;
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
  if (Mix_PlayChannel(ch, Variant(chunk), 0) != ch) return;
  playing_[static_cast<std::size_t>(ch)] = chunk;
  owner_[static_cast<std::size_t>(ch)] = sourceId;
  started_[static_cast<std::size_t>(ch)] = ++plays_;
}

void SdlMixerAudio::PostMix(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlMixerAudio*>(self);
  const int channels = audio->outputChannels_;
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(std::int16_t) * static_cast<std::size_t>(channels));
  const std::size_t samples = frames * static_cast<std::size_t>(channels);
  auto* pcm = reinterpret_cast<std::int16_t*>(stream);
  // The music joins the channels' sum in floating point, so the two together may pass full
  // scale on their way into the limiter without clipping.
  std::vector<float>& mix = audio->mix_;
  mix.resize(samples);
  for (std::size_t i = 0; i < samples; ++i) mix[i] = static_cast<float>(pcm[i]) / 32768.0f;
  audio->music_->MixInto(mix.data(), frames);
  audio->limiter_.Process(mix.data(), frames, channels);
  for (std::size_t i = 0; i < samples; ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0f, 32767.0f / 32768.0f) * 32768.0f));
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

void SdlMixerAudio::PlayMusic(const std::string& theme, float level, float fadeSeconds) {
  if (music_) music_->Play(theme, level, fadeSeconds);
}

void SdlMixerAudio::SetMusicVolume(float volume, float rampSeconds) {
  if (music_) music_->SetVolume(volume, rampSeconds);
}

void SdlMixerAudio::SetSourceVolume(int sourceId, float volume) {
  for (int ch = 0; ch < kChannels; ++ch)
    if (owner_[static_cast<std::size_t>(ch)] == sourceId && Mix_Playing(ch)) Mix_Volume(ch, MixVolume(volume));
}

}  // namespace platform
