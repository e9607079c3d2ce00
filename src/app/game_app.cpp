#include "app/game_app.h"

#include <cstdio>

#include "engine/engine.h"
#include "engine/headless_driver.h"
#include "game/dev_options.h"
#include "game/scenes/scene_catalog.h"

namespace app {

void SetUpGame(engine::Engine& engine, const Options& options) {
  game::devOptions.level = options.level;
  game::devOptions.autoplay = options.autoplay;
  game::devOptions.invulnerable = options.invulnerable;
  game::devOptions.headless = options.headless;
  game::RegisterScenes(engine);
}

int RunGame(const Options& options) {
  engine::Engine engine(options.seed);
  if (!options.eventsFile.empty() && !game::Events().Open(options.eventsFile)) return 1;
  SetUpGame(engine, options);
  engine.LoadScene(game::kFirstScene);
  if (options.headless) {
    const std::uint64_t frames = options.frames.value_or(UINT64_MAX);
    engine::HeadlessDriver::Run(engine, frames);
    return 0;
  }
  std::fprintf(stderr, "bubble-siege: no window backend in this build; run with --headless\n");
  return 1;
}

}  // namespace app
