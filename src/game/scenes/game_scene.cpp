#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "game/daily/ads_manager.h"
#include "game/level/level_x.h"
#include "game/scenes/scene_builders.h"

namespace game {

void BuildGameScene(engine::Engine& engine) {
  // The d-pad steers the ship here; the pad reaches the battle's buttons by their own keys.
  engine.ui().padNavigation = false;
  BuildBattleField(engine);
  BuildShip(engine);
  BuildBattleHud(engine);
  BuildProjectilePanels(engine);
  BuildTouchEffect(engine);
  // The doubled win hides the win screen's panels before going back to the menu.
  AdsManager* ads = engine.FindComponent<AdsManager>();
  LevelX* level = engine.FindComponent<LevelX>();
  if (ads && level) {
    ads->youWinBg = level->youWinScene;
    ads->moneyScoreBg = level->playerMoneyScore;
    ads->timerBg = level->timer;
  }
}

}  // namespace game
