// A busy battle's sounds rendered through the real mixer into SDL's disk audio driver, and the
// written mix checked for clipping and true peak, its loudest stretch (EBU R128, libebur128),
// audible pops and the sound switch.

#if BS_HAVE_SDL

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/feedback/sound_manager.h"
#include "game/state/process_statics.h"
#include "platform/sdl/loudness_meter.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_test_support.h"

namespace {

constexpr int kRate = 44100;  // what the mixer opens: 16-bit stereo at this rate
constexpr int kFramesPerGameFrame = kRate / 60;
constexpr double kSoundOffAt = 6.0;
constexpr double kEnd = 7.0;
constexpr double kBuffer = 2048.0 / kRate;  // the mixer's buffer, with a spare one for its own lag

// One line of the battle: `request` played `copies` times in one frame, from `from` to `to`
// seconds, every `every` seconds (0: once).
struct Cue {
  double from, to, every;
  const char* request;
  int copies;
};

// The first second is splits alone (the finger still up, no music); then the finger holds and
// shoots every frame over the music while splits burst, a boss dies in a row of explosions, a
// skill goes off, the ship explodes and the level is won, all at once where a battle allows it.
// From kSoundOffAt the player has switched sound off and the battle goes on.
const Cue kBattle[] = {
    {0.2, 0.8, 0.3, "Pop", 8},
    {1.0, 1.0, 0, "BgMusic", 1},
    {1.0, kEnd, 1.0 / 60, "Shoot", 1},
    {1.5, kEnd, 0.5, "Pop", 8},
    {1.55, kEnd, 0.5, "Pop", 3},
    {2.0, 3.0, 0.12, "GameBossSmallExplosions", 1},
    {3.0, 3.0, 0, "Pop", 1},
    {3.2, 3.2, 0, "useSkill", 1},
    {3.4, 3.4, 0, "Button", 1},
    {3.4, 3.4, 0, "Denied", 1},
    {4.5, 4.5, 0, "PlayerPop", 1},
    {4.5, 4.5, 0, "GameOverSound", 1},
    {4.6, 4.6, 0, "VictorySound", 1},
};

bool CueInFrame(const Cue& c, int frame) {
  const double t = frame / 60.0, half = 0.5 / 60;
  if (t < c.from - half || t > c.to + half) return false;
  if (c.every <= 0) return true;
  const double k = std::round((t - c.from) / c.every);
  return std::abs(t - (c.from + k * c.every)) < half;
}

class BattleMixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStatics();
    file = ::testing::TempDir() + "battle_mix_" + std::to_string(::getpid()) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // Buffers come faster than real time; the script keeps pace with the mixer, not the clock.
    setenv("SDL_DISKAUDIODELAY", "4", 1);
    device = platform::SdlMixerAudio::Open(BS_SOURCE_DIR "/assets/sounds");
    mixer = dynamic_cast<platform::SdlMixerAudio*>(device.get());
    ASSERT_NE(mixer, nullptr) << "the disk audio driver gives a real mixer";
    engine.services.audio = mixer;
    engine::GameObject& o = engine.CreateObject("SoundManager");
    source = &o.AddComponent<engine::AudioSource>();
    o.AddComponent<SoundManager>();
    engine.Frame(1.0 / 60);
  }
  void TearDown() override {
    engine.services.audio = engine.services.Own(std::make_unique<engine::NullAudioDevice>());
    device.reset();
    SDL_Quit();
    for (const char* v : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(v);
    std::remove(file.c_str());
    ResetProcessStatics();
  }

  // False when the mixer stalls (no limiter hook counting its output) instead of hanging.
  bool WaitForMixer(std::uint64_t frames) {
    const Uint64 giveUp = SDL_GetTicks64() + 30000;
    while (mixer->FramesMixed() < frames)
      if (SDL_GetTicks64() > giveUp) {
        ADD_FAILURE() << "the mixer stopped at frame " << mixer->FramesMixed();
        return false;
      } else {
        SDL_Delay(1);
      }
    return true;
  }

  // Plays the battle frame by frame as the mixer reaches each frame's time; returns the mixed
  // samples from the battle's first frame on, interleaved left and right. A busy machine may
  // hand a frame's sounds over late: `issued` keeps when each frame's actually went.
  std::vector<std::int16_t> Render() {
    const std::uint64_t start = mixer->FramesMixed();
    const int frames = static_cast<int>(kEnd * 60);
    for (int f = 0; f <= frames; ++f) {
      if (!WaitForMixer(start + static_cast<std::uint64_t>(f) * kFramesPerGameFrame)) return {};
      issued.push_back(static_cast<double>(mixer->FramesMixed() - start) / kRate);
      // What the level director does every frame while sound is off.
      if (f >= kSoundOffAt * 60) source->SetVolume(0);
      for (const Cue& c : kBattle)
        if (CueInFrame(c, f))
          for (int i = 0; i < c.copies; ++i) SoundManager::PlaySound(c.request);
    }
    if (!WaitForMixer(start + static_cast<std::uint64_t>(kEnd * kRate) + 4096)) return {};
    device.reset();  // closes the file
    mixer = nullptr;
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    const std::size_t before = std::min<std::size_t>(start * 2, samples.size());
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(before));
    return samples;
  }

  std::vector<double> issued;  // per frame, seconds into the mix
  std::string file;
  sdltest::NoDesktopSession noDesktop;
  std::unique_ptr<engine::IAudioDevice> device;
  platform::SdlMixerAudio* mixer = nullptr;
  engine::Engine engine;
  engine::AudioSource* source = nullptr;
};

struct Span {
  double rms = 0;
  int peak = 0;
};

Span Measure(const std::vector<std::int16_t>& s, double from, double to) {
  const auto a = std::min(s.size(), static_cast<std::size_t>(from * kRate) * 2);
  const auto b = std::min(s.size(), static_cast<std::size_t>(to * kRate) * 2);
  Span out;
  double sum = 0;
  for (std::size_t i = a; i < b; ++i) {
    sum += static_cast<double>(s[i]) * s[i];
    out.peak = std::max(out.peak, std::abs(static_cast<int>(s[i])));
  }
  if (b > a) out.rms = std::sqrt(sum / static_cast<double>(b - a));
  return out;
}

TEST_F(BattleMixTest, ABusyBattleStaysUnderFullScaleYetPopsAreHeardAndSoundOffIsSilent) {
  const std::vector<std::int16_t> mix = Render();
  ASSERT_GE(mix.size(), static_cast<std::size_t>(kEnd * kRate) * 2);

  const sdltest::Loudness whole = sdltest::Measure(mix, kRate);
  EXPECT_EQ(whole.clipped, 0) << "no sample at full scale";
  EXPECT_LE(whole.truePeak, -1.0) << "not even between the samples";

  // The busiest three seconds a battle can bring stay within a few LU of the -16 LUFS every
  // scene is mixed to (this one comes out near -15.6); with every clip at full level they pass -8.
  constexpr double kLoudestShortTerm = -12.0;
  for (double t = 0; t + 3 <= kSoundOffAt; t += 0.5) {
    const auto a = static_cast<std::ptrdiff_t>(t * kRate) * 2, b = static_cast<std::ptrdiff_t>((t + 3) * kRate) * 2;
    const double shortTerm = sdltest::Measure({mix.begin() + a, mix.begin() + b}, kRate).integrated;
    EXPECT_LT(shortTerm, kLoudestShortTerm) << "three seconds from " << t;
  }

  // What was handed over at `t` is heard after at most the buffer being mixed then.
  const auto heardFrom = [&](double t) {
    return issued.at(static_cast<std::size_t>(std::lround(t * 60))) + kBuffer;
  };

  // The bursts of splits with nothing else sounding are plainly heard.
  for (double t : {0.2, 0.5, 0.8})
    EXPECT_GT(Measure(mix, heardFrom(t) - kBuffer, heardFrom(t) + 0.1).rms, 1000) << "pops at " << t;

  EXPECT_EQ(Measure(mix, heardFrom(kSoundOffAt), kEnd).peak, 0) << "sound off silences everything";
}

}  // namespace

#endif
