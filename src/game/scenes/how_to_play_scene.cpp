#include "engine/engine.h"
#include "game/scenes/scene_builders.h"

namespace game {

void BuildHowToPlayScene(engine::Engine& engine) {
  engine.CreateObject("HowToPlay");
  BuildTouchEffect(engine);
}

}  // namespace game
