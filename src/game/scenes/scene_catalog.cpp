#include "game/scenes/scene_catalog.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/state/dev_options.h"
#include "game/scenes/scene_builders.h"

namespace game {

void RegisterScenes(engine::Engine& engine) {
  // Each scene says when it is built, so a test driving the game can tell which screen it is on.
  auto add = [&engine](std::string path, void (*build)(engine::Engine&)) {
    engine.scenes().Register(path, [path, build](engine::Engine& e) {
      build(e);
      Events().Write(e, "scene_loaded", {{"scene", path}});
    });
  };
  add("Scenes/Loading", BuildLoadingScene);
  add("Scenes/Main", BuildMainScene);
  add("Scenes/Game", BuildGameScene);
  add("Scenes/HowToPlay", BuildHowToPlayScene);
  engine.ui().onClick = [&engine](engine::Button& b) { Events().Write(engine, "button", {{"name", b.gameObject().name}}); };
}

}  // namespace game
