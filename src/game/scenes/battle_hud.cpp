#include "engine/engine.h"
#include "game/scenes/scene_builders.h"

namespace game {

void BuildBattleHud(engine::Engine&) {}

}  // namespace game
