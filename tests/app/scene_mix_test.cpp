// Each scene's whole mix, music and effects, as a phone plays it: the game runs in this process
// with the real mixer on SDL's disk audio driver, a frame each time the mixer has mixed a
// frame's worth, and the written mix is measured as EBU R128 defines loudness (libebur128).

#if BS_HAVE_SDL

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"
#include "app/platform_services.h"
#include "engine/engine.h"
#include "engine/headless_driver.h"
#include "engine/scripted_input.h"
#include "game/state/dev_options.h"
#include "game/dev/start_level_directly.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/process_statics.h"
#include "game/state/save_manager.h"
#include "platform/sdl/loudness_meter.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_test_support.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerGameFrame = kRate / 60;

struct SceneMix {
  std::vector<std::int16_t> samples;  // from the first game frame on
  std::string events;
  double lagSeconds = 0;  // how far the game fell behind the mixer at worst
};

class SceneMixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-scene-mix-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir + "/mix.raw").c_str(), 1);
    // About twice real time: the game waits for the mixer, which the game outpaces.
    setenv("SDL_DISKAUDIODELAY", "11", 1);
    ResetProcessStatics();
    SaveManager::log = {[](std::string_view) {}, [](std::string_view) {}};
  }
  void TearDown() override {
    game::Events().Close();
    ResetProcessStatics();
    for (const char* v : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(v);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Runs the game with these command-line options for `seconds` of game time.
  SceneMix Run(const std::vector<std::string>& args, double seconds) {
    SceneMix out;
    const app::ParseResult parsed = app::ParseOptions(args);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    std::unique_ptr<engine::IAudioDevice> device = platform::SdlMixerAudio::Open(BS_SOURCE_DIR "/assets/sounds");
    auto* mixer = dynamic_cast<platform::SdlMixerAudio*>(device.get());
    if (!mixer) {
      ADD_FAILURE() << "the disk audio driver gives a real mixer";
      return out;
    }
    {
      engine::Engine engine(parsed.options.seed);
      EXPECT_TRUE(game::Events().Open(dir + "/events.jsonl"));
      app::InstallServices(engine, parsed.options, dir + "/data");
      engine.services.audio = mixer;
      app::SetUpGame(engine, parsed.options);
      engine::ScriptedInput presses(parsed.options.presses);
      presses.Install(engine);
      engine.LoadScene(game::kFirstScene);
      if (game::devOptions.level > 0) game::StartLevelDirectly(engine, game::devOptions.level);
      const std::uint64_t start = mixer->FramesMixed();
      const auto frames = static_cast<std::uint64_t>(seconds * 60);
      engine::HeadlessDriver::Run(engine, frames, [&](engine::Engine&, std::uint64_t f) {
        const std::uint64_t due = start + f * kFramesPerGameFrame;
        const Uint64 giveUp = SDL_GetTicks64() + 30000;
        while (mixer->FramesMixed() < due && SDL_GetTicks64() < giveUp) SDL_Delay(1);
        const double lag = (static_cast<double>(mixer->FramesMixed()) - static_cast<double>(due)) / kRate;
        out.lagSeconds = std::max(out.lagSeconds, lag);
      });
      const std::uint64_t end = start + frames * kFramesPerGameFrame;
      while (mixer->FramesMixed() < end + 4096) SDL_Delay(1);
      engine.services.audio = engine.services.Own(std::make_unique<engine::NullAudioDevice>());
      device.reset();  // closes the file
      game::Events().Close();
      SDL_Quit();
      const std::size_t from = static_cast<std::size_t>(start) * 2, to = static_cast<std::size_t>(end) * 2;
      std::ifstream in(dir + "/mix.raw", std::ios::binary);
      std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::vector<std::int16_t> all(bytes.size() / 2);
      std::memcpy(all.data(), bytes.data(), all.size() * 2);
      if (all.size() >= to) out.samples.assign(all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to));
    }
    std::ifstream ev(dir + "/events.jsonl");
    std::stringstream s;
    s << ev.rdbuf();
    out.events = s.str();
    return out;
  }

  std::string dir;
  sdltest::NoDesktopSession noDesktop;
};

// A phone's usual loudness for games and apps, with the room the ear allows either way.
constexpr double kTargetLufs = -16.0;
constexpr double kToleranceLu = 1.5;
constexpr double kTruePeakCeiling = -1.0;

struct Scene {
  const char* name;
  std::vector<std::string> args;
  double seconds;
  const char* theme;  // the music the scene's `music` event names
};

// The menu with a player looking through a few pages (taps, one refused upgrade).
std::vector<std::string> MenuScript() {
  std::vector<std::string> a{"--seed", "7"};
  for (const char* p : {"LevelsButton@180", "LevelsPageClose@420", "UpgradesButton@600", "UpButtonBlue@700",
                        "UpButtonBlue@820", "UpgradesPageClose@1000", "ShopButton@1200", "ShopPageClose@1400",
                        "SettingsButton@1560", "SettingsPageClose@1700"}) {
    a.push_back("--press");
    a.push_back(p);
  }
  return a;
}

void ExpectPhoneLoudness(const Scene& scene, const SceneMix& mix) {
  ASSERT_GE(mix.samples.size(), static_cast<std::size_t>(scene.seconds * kRate) * 2 * 9 / 10) << scene.name;
  const sdltest::Loudness l = sdltest::Measure(mix.samples, kRate);
  std::printf("%s: %.1f LUFS integrated, loudness range %.1f LU, true peak %.1f dBTP, %d clipped samples "
              "(the game lagged the mixer by at most %.2f s)\n",
              scene.name, l.integrated, l.range, l.truePeak, l.clipped, mix.lagSeconds);
  EXPECT_NEAR(l.integrated, kTargetLufs, kToleranceLu) << scene.name;
  EXPECT_LE(l.truePeak, kTruePeakCeiling) << scene.name;
  EXPECT_EQ(l.clipped, 0) << scene.name;
  EXPECT_NE(mix.events.find(std::string("\"event\":\"music\",\"theme\":\"") + scene.theme + "\""), std::string::npos)
      << scene.name;
}

TEST_F(SceneMixTest, TheMenuMixIsAtAPhonesLoudness) {
  const Scene menu{"menu", MenuScript(), 30, "MenuTheme"};
  ExpectPhoneLoudness(menu, Run(menu.args, menu.seconds));
}

TEST_F(SceneMixTest, TheBattleMixIsAtAPhonesLoudness) {
  const Scene battle{"battle", {"--level", "1", "--seed", "7", "--autoplay", "--ads", "none"}, 30, "BattleTheme"};
  ExpectPhoneLoudness(battle, Run(battle.args, battle.seconds));
}

TEST_F(SceneMixTest, TheBossFightMixIsAtAPhonesLoudness) {
  const Scene boss{"boss fight", {"--boss", "0", "--seed", "7", "--autoplay", "--invulnerable", "--ads", "none"}, 30,
                   "BossTheme"};
  ExpectPhoneLoudness(boss, Run(boss.args, boss.seconds));
}

}  // namespace

#endif
