#include "game/scenes/scene_catalog.h"

#include "engine/engine.h"

namespace game {

void RegisterScenes(engine::Engine& engine) {
  engine.scenes().Register("Scenes/Loading", [](engine::Engine& e) { e.CreateObject("Loading"); });
  engine.scenes().Register("Scenes/Main", [](engine::Engine& e) { e.CreateObject("MainMenu"); });
}

}  // namespace game
