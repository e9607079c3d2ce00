#include "game/feedback/save_damage_notice.h"

#include <string>

#include "game/state/dev_options.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/game_alerts.h"
#include "game/state/save_manager.h"

void SaveDamageNotice::Start() {
  const SaveManager* manager = SaveManager::instance.Get();
  if (toldThisRun || !manager) return;
  using Status = SaveFileStore::ReadStatus;
  const bool restored = manager->loadStatus == Status::Restored;
  if (!restored && manager->loadStatus != Status::Unreadable) return;
  toldThisRun = true;
  const std::string message(restored ? alert_texts::kSaveRestored : alert_texts::kSaveLost);
  game::Events().Write(engine(), "save_damaged", {{"restored", restored}, {"message", message}});
  GameAlerts::ShowOrHold(message);
}
