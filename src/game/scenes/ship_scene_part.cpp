#include "engine/engine.h"
#include "game/scenes/scene_builders.h"

namespace game {

void BuildShip(engine::Engine&) {}

}  // namespace game
