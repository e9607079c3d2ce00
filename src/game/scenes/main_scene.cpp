#include "engine/engine.h"
#include "game/scenes/scene_builders.h"

namespace game {

void BuildMainScene(engine::Engine& engine) { engine.CreateObject("MainMenu"); }

}  // namespace game
