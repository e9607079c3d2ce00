#if BS_HAVE_SDL

#include "platform/sdl/sdl_audio.h"

#include "platform/sdl/sdl_test_support.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>

namespace {

const std::string kSounds = BS_SOURCE_DIR "/assets/sounds";

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    device = platform::SdlMixerAudio::Open(kSounds);
    mixer = dynamic_cast<platform::SdlMixerAudio*>(device.get());
    ASSERT_NE(mixer, nullptr) << "the dummy audio driver gives a real mixer";
  }
  void TearDown() override {
    device.reset();
    SDL_Quit();
  }
  sdltest::NoDesktopSession noDesktop;
  std::unique_ptr<engine::IAudioDevice> device;
  platform::SdlMixerAudio* mixer = nullptr;
};

constexpr std::array kNames{"backgroundmusic", "ButtonSound",   "Denied",      "EnemyPop",
                            "GameBossSmallExplosions", "GameOverSound", "PlayerExplode", "PlayerShoot",
                            "UseSkillSound", "VictorySound"};

TEST_F(SdlAudioTest, EverySoundTheGameNamesLoads) {
  for (const char* name : kNames) EXPECT_TRUE(mixer->LoadClip(name, {})) << name;
  EXPECT_FALSE(mixer->LoadClip("pop", {}));  // names are matched exactly
  EXPECT_EQ(Mix_AllocateChannels(-1), platform::SdlMixerAudio::kChannels);
}

// The game's per-clip levels only mean what they say while every file has the same peak. A
// compressed file comes back from its decoder within about 0.7 dB of the peak it was made with.
TEST_F(SdlAudioTest, EveryClipHasTheSamePeak) {
  constexpr int kPeak = 29163;  // 0.89 of full scale
  for (const char* name : kNames) {
    const std::string ogg = kSounds + "/" + name + ".ogg";
    if (Mix_Chunk* chunk = Mix_LoadWAV(ogg.c_str())) {
      int peak = 0;
      const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
      for (Uint32 i = 0; i < chunk->alen / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
      Mix_FreeChunk(chunk);
      EXPECT_NEAR(peak, kPeak, kPeak * 0.08) << ogg;
      continue;
    }
    const std::string path = kSounds + "/" + name + ".wav";
    SDL_AudioSpec wavFormat{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    ASSERT_NE(SDL_LoadWAV(path.c_str(), &wavFormat, &data, &bytes), nullptr) << path << ": " << SDL_GetError();
    EXPECT_EQ(wavFormat.format, AUDIO_S16LSB) << name;
    int peak = 0;
    for (Uint32 i = 0; i + 1 < bytes; i += 2)
      peak = std::max(peak, std::abs(static_cast<int>(static_cast<Sint16>(data[i] | (data[i + 1] << 8)))));
    SDL_FreeWAV(data);
    EXPECT_NEAR(peak, kPeak, 30) << name;
  }
}

// The three sounds take channels 0, 1 and 2 in order, so source 1 holds channels 0 and 2 and
// source 2 holds channel 1. The channel numbers below rest on that.
TEST_F(SdlAudioTest, SourcesPauseResumeAndTurnDownOnlyWhatTheyStarted) {
  mixer->PlayOneShot(1, "backgroundmusic", 1.0f);
  mixer->PlayOneShot(2, "backgroundmusic", 0.5f);
  mixer->PlayOneShot(1, "GameOverSound", 1.0f);  // layered over the first
  ASSERT_EQ(Mix_Playing(-1), 3);
  EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);
  mixer->PauseSource(1);
  EXPECT_EQ(Mix_Paused(0), 1);
  EXPECT_EQ(Mix_Paused(1), 0);
  EXPECT_EQ(Mix_Paused(2), 1);
  mixer->SetSourceVolume(2, 0);
  EXPECT_EQ(Mix_Volume(1, -1), 0);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  mixer->ResumeSource(1);
  EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(SdlAudioTest, ACopyBeyondItsClipsVoiceLimitReplacesTheOldestCopy) {
  // Long clips, so none ends on its own while the test looks.
  ASSERT_TRUE(mixer->LoadClip("backgroundmusic", {1.0f, 2}));
  ASSERT_TRUE(mixer->LoadClip("GameOverSound", {1.0f, 0}));
  // With a limit of 2, the copies of sources 3 and 4 push out those of 1 and 2. The limit of 0
  // lets all three other copies play: 2 + 3 = 5.
  for (int source = 1; source <= 4; ++source) mixer->PlayOneShot(source, "backgroundmusic", 1.0f);
  for (int source = 5; source <= 7; ++source) mixer->PlayOneShot(source, "GameOverSound", 1.0f);
  EXPECT_EQ(Mix_Playing(-1), 5);
  struct Case {
    int source;
    int sounding;  // channels still playing what the source started
  };
  const Case cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}};
  for (const Case& c : cases) {
    mixer->PauseSource(c.source);
    EXPECT_EQ(Mix_Paused(-1), c.sounding) << "source " << c.source;
    // Resumed at once, or the next count would include this source too.
    mixer->ResumeSource(c.source);
  }
}

TEST_F(SdlAudioTest, ASpreadClipPlaysAtAnotherPitchEachTimeAndCountsAsOneClip) {
  ASSERT_TRUE(mixer->LoadClip("EnemyPop", {1.0f, 0, 250.0f}));
  ASSERT_TRUE(mixer->LoadClip("ButtonSound", {1.0f, 0}));
  std::set<Uint32> lengths;  // a copy played faster is shorter
  const Mix_Chunk* last = nullptr;
  for (int i = 0; i < 24; ++i) {
    Mix_HaltChannel(-1);
    mixer->PlayOneShot(1, "EnemyPop", 1.0f);
    const Mix_Chunk* playing = Mix_GetChunk(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_NE(playing, last) << "play " << i << " repeats the one before";
    last = playing;
    lengths.insert(playing->alen);
  }
  EXPECT_GE(lengths.size(), 4u);
  EXPECT_GT(static_cast<double>(*lengths.rbegin()) / *lengths.begin(), 1.25) << "about 2.5 semitones either way";
  Mix_HaltChannel(-1);
  mixer->PlayOneShot(1, "ButtonSound", 1.0f);
  const Mix_Chunk* plain = Mix_GetChunk(0);
  Mix_HaltChannel(-1);
  mixer->PlayOneShot(1, "ButtonSound", 1.0f);
  EXPECT_EQ(Mix_GetChunk(0), plain) << "a clip without a spread plays as it is";

  // Whichever pitch each copy has, the voice limit counts them as one clip.
  Mix_HaltChannel(-1);
  ASSERT_TRUE(mixer->LoadClip("GameOverSound", {1.0f, 2, 100.0f}));
  for (int source = 1; source <= 4; ++source) mixer->PlayOneShot(source, "GameOverSound", 1.0f);
  EXPECT_EQ(Mix_Playing(-1), 2);
}

}  // namespace

#endif
