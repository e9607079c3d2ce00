#include "game/scenes/scene_catalog.h"

#include "engine/engine.h"
#include "game/scenes/scene_builders.h"

namespace game {

void RegisterScenes(engine::Engine& engine) {
  engine.scenes().Register("Scenes/Loading", BuildLoadingScene);
  engine.scenes().Register("Scenes/Main", BuildMainScene);
  engine.scenes().Register("Scenes/Game", BuildGameScene);
  engine.scenes().Register("Scenes/HowToPlay", BuildHowToPlayScene);
}

}  // namespace game
