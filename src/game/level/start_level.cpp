#include "game/level/start_level.h"

#include <string>

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/game_alerts.h"
#include "game/feedback/sound_manager.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"

void StartLevel::PlayGameLevel(int slot) {
  if (slot < 1 || slot > 8) return;
  // Slot 1 is tested first, so the flag of a slot 0 is never asked for; slot 5 needs slot 4
  // passed.
  const bool open = slot == 1 || LevelPassedFlag(slot - 1);
  if (open) {
    engine().LoadScene(LevelFinishTrueFalse.sceneGame);
    if (PlayerStats.phoneSoundOnOff) SoundManager::PlaySound("Button");
    return;
  }
  if (!PlayerStats.phoneSoundOnOff) return;
  if (GameAlerts* alerts = GameAlerts::instance.Get()) alerts->MainAlertBody(std::string(alert_texts::kLevelLocked));
  SoundManager::PlaySound("Denied");
  game::Events().Write(engine(), "denied", {{"message", alert_texts::kLevelLocked}});
}
