#include "engine/engine.h"
#include "game/scenes/scene_builders.h"

namespace game {

void BuildGameScene(engine::Engine& engine) {
  BuildBattleField(engine);
  BuildShip(engine);
  BuildBattleHud(engine);
  BuildProjectilePanels(engine);
  BuildTouchEffect(engine);
}

}  // namespace game
