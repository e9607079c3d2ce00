#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/game_files.h"
#include "app/owned_files.h"
#include "app/platform_services.h"
#include "engine/engine.h"
#include "engine/frame_stats.h"
#include "engine/headless_driver.h"
#include "engine/scripted_input.h"
#include "game/dev_options.h"
#include "game/level/start_level_directly.h"
#include "game/player/soak_sampler.h"
#include "game/scenes/scene_catalog.h"

#if BS_HAVE_SDL
#include "platform/sdl/sdl_platform.h"
#endif

namespace app {

void SetUpGame(engine::Engine& engine, const Options& options) {
  game::devOptions.level = options.level;
  game::devOptions.boss = options.boss;
  // A practice run opens slot 4 unless --level 8 asks for slot 8's numbers.
  if (options.boss >= 0 && options.level == 0) game::devOptions.level = 4;
  game::devOptions.autoplay = options.autoplay;
  game::devOptions.campaign = options.campaign;
  game::devOptions.invulnerable = options.invulnerable;
  game::devOptions.headless = options.headless;
  game::RegisterScenes(engine);
  if (options.campaign) engine.CreateObject("SoakSampler").AddComponent<SoakSampler>();
}

namespace {
// How long the background load of the first menu takes in a window, so the loading screen is
// seen; headless runs load it after the first frame.
constexpr double kWindowSceneLoadSeconds = 0.8;
}  // namespace

int RunGame(const Options& options) {
  std::string error;
  const std::optional<GameFiles> files = FindGameFiles(ExecutableFolder(), error);
  if (!files) {
    std::fprintf(stderr, "bubble-siege: %s\n", error.c_str());
    return 1;
  }
  engine::Engine engine(options.seed);
#if BS_HAVE_SDL
  std::unique_ptr<engine::SdlPlatform> platform;
  if (!options.headless) {
    engine::SdlPlatformOptions window;
    window.soundsDir = files->Sounds();
    window.iconFile = files->WindowIcon();
    const std::optional<engine::FontFiles> fonts = engine::FindFontFiles(error);
    if (!fonts) {
      std::fprintf(stderr, "bubble-siege: %s\n", error.c_str());
      return 1;
    }
    window.fonts = *fonts;
    std::string why;
    platform = engine::SdlPlatform::Create(window, why);
    if (!platform) {
      std::fprintf(stderr, "bubble-siege: no display to open a window on (%s); run with --headless to play without one\n",
                   why.c_str());
      return 1;
    }
  }
#else
  if (!options.headless) {
    std::fprintf(stderr, "bubble-siege: this build has no window backend; run with --headless\n");
    return 1;
  }
#endif
  const std::string dataDirectory = PrepareDataFolder(options, error);
  if (dataDirectory.empty()) {
    std::fprintf(stderr, "bubble-siege: cannot use the data folder: %s\n", error.c_str());
    return 1;
  }
  // The files these options write must not be, by any name, the save or the leaderboard.
  for (const auto& [option, file] : {std::pair{"--events", &options.eventsFile}, {"--screenshot", &options.screenshot}}) {
    if (file->empty() || !NamesAnOwnedFile(*file, dataDirectory)) continue;
    std::fprintf(stderr, "bubble-siege: %s %s names a file the game keeps in %s; choose another file\n%s", option,
                 file->c_str(), dataDirectory.c_str(), Usage().c_str());
    return 2;
  }
  if (!options.eventsFile.empty() && !game::Events().Open(options.eventsFile)) return 1;
  InstallServices(engine, options, dataDirectory);
#if BS_HAVE_SDL
  if (platform) {
    platform->Attach(engine);
    engine.asyncLoadSeconds = kWindowSceneLoadSeconds;
  }
#endif
  SetUpGame(engine, options);
  engine::ScriptedInput presses(options.presses);
  presses.warn = [](const std::string& what) { std::fprintf(stderr, "bubble-siege: warning: %s\n", what.c_str()); };
  if (!options.presses.empty()) presses.Install(engine);
  engine.LoadScene(game::kFirstScene);
  if (game::devOptions.level > 0) game::StartLevelDirectly(engine, game::devOptions.level);
  engine::FrameStats stats;
  if (options.stats) engine.stats = &stats;
  const auto started = std::chrono::steady_clock::now();
  auto report = [&] {
    if (!options.stats) return;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s\n", stats.Line(engine.time.unscaledTime, wall).c_str());
  };
#if BS_HAVE_SDL
  if (platform) {
    platform->Run(options.frames, options.screenshot);
    report();
    platform->Detach();
    return 0;
  }
#endif
  const std::uint64_t frames = options.frames.value_or(UINT64_MAX);
  engine::HeadlessDriver::Run(engine, frames);
  report();
  return 0;
}

}  // namespace app
