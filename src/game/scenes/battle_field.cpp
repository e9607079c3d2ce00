#include "engine/engine.h"
#include "game/scenes/scene_builders.h"

namespace game {

void BuildBattleField(engine::Engine&) {}

}  // namespace game
