/*
 * Shows the blue gemstone count on its own object's label, each update drawing the text formatted
 * in the one before.
 */
#include "game/level/b_coin_text.h"

#include "engine/game_object.h"
#include "game/state/player_stats.h"
#include "game/state/public_static_scripts.h"

void BCoinText::Start() { bCoinText = gameObject().GetComponent<engine::Label>(); }

void BCoinText::Update() {
  if (bCoinText) bCoinText->SetText(bCoinDisplayText);
  bCoinDisplayText = FormatFixed(PlayerStats.playerBlueGemstone, 0);
}
