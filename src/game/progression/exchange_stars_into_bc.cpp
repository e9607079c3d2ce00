#include "game/progression/exchange_stars_into_bc.h"

#include <string>

#include "game/feedback/alert_texts.h"
#include "game/feedback/menu_feedback.h"
#include "game/state/player_stats.h"
#include "game/state/save_manager.h"

void ExchangeStarsIntoBC::CodeForStartAndUpdate() {
  if (engine::Label* t = textToChange.Get()) t->SetText(std::to_string(PlayerStats.playerStars) + "/100");
  // Exactly the price is not enough.
  const bool enough = PlayerStats.playerStars > kStarPrice;
  if (engine::GameObject* b = collectButton.Get()) b->SetActive(enough);
  if (engine::GameObject* b = collectButtonGrey.Get()) b->SetActive(!enough);
}

void ExchangeStarsIntoBC::CollectButton() {
  // Repeats the limit used for the button display: 101 stars pass and leave 1, with 5 gemstones
  // added, while 100 change nothing.
  if (PlayerStats.playerStars <= kStarPrice) return;
  PlayerStats.playerStars -= kStarPrice;
  PlayerStats.playerBlueGemstone += kGemstones;
  SaveManager::saveAfterAction = true;
}

void ExchangeStarsIntoBC::CollectButtonGrey() { RefusePress(engine(), alert_texts::kNotEnoughStarsExchange); }
