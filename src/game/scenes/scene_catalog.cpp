#include "game/scenes/scene_catalog.h"

#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/dev_options.h"
#include "game/scenes/scene_builders.h"

namespace game {

void RegisterScenes(engine::Engine& engine) {
  engine.scenes().Register("Scenes/Loading", BuildLoadingScene);
  engine.scenes().Register("Scenes/Main", BuildMainScene);
  engine.scenes().Register("Scenes/Game", BuildGameScene);
  engine.scenes().Register("Scenes/HowToPlay", BuildHowToPlayScene);
  engine.ui().onClick = [&engine](engine::Button& b) { Events().Write(engine, "button", {{"name", b.gameObject().name}}); };
}

}  // namespace game
