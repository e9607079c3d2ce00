#include "engine/engine.h"
#include "game/scenes/scene_builders.h"

namespace game {

void BuildLoadingScene(engine::Engine& engine) {
  engine.CreateObject("Loading");
  engine.LoadSceneAsync("Scenes/Main");
}

}  // namespace game
