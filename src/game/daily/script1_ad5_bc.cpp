#include "game/daily/script1_ad5_bc.h"

#include <string>

#include "engine/engine.h"
#include "game/daily/ads_manager.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/menu_feedback.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/save_manager.h"

void Script1Ad5Bc::Update() {
  const bool open = engine().services.advertising->IsReady(std::string(myPlacementId)) && PlayerStats.ads5PerDay >= 1;
  if (engine::GameObject* b = collectButton.Get()) b->SetActive(open);
  if (engine::GameObject* b = collectButtonGrey.Get()) b->SetActive(!open);
  if (engine::Label* t = max5AdsText.Get()) t->SetText(std::to_string(PlayerStats.ads5PerDay) + "/5");
  const engine::DayOfWeek today = engine().services.clock->Today();
  // Comes after the drawing, so a refilled allowance shows from the next frame. Setting only
  // today's flag limits the refill to once per weekday.
  if (!Ads5WeekdayFlag(today)) {
    PlayerStats.ads5PerDay = kAdsPerDay;
    for (int d = 0; d < 7; ++d) Ads5WeekdayFlag(static_cast<engine::DayOfWeek>(d)) = false;
    Ads5WeekdayFlag(today) = true;
    SaveManager::saveAfterAction = true;
  }
}

void Script1Ad5Bc::AlertMessage() {
  if (PlayerStats.ads5PerDay < 0) return;
  // With some allowance left, the missing advert must be the reason.
  RefusePress(engine(), PlayerStats.ads5PerDay == 0 ? alert_texts::kOutOf5Ads : NoAdvertMessage(engine()));
}
