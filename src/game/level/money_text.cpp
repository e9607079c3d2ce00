/*
 * Shortens the coin total and keeps its parts for the next frame, so the label trails the real
 * total by one frame.
 */
#include "game/level/money_text.h"

#include "engine/game_object.h"
#include "game/state/player_stats.h"

void MoneyText::Start() { moneyText = gameObject().GetComponent<engine::Label>(); }

void MoneyText::Update() {
  // Last frame's text first, then the next one.
  if (moneyText) moneyText->SetText(moneyTextModToString + endSignMoney);
  const CompactNumber n = CompactDisplayNumber(PlayerStats.playerBubbleCoin, 2);
  moneyTextMod = n.mod;
  moneyTextModToString = n.modText;
  endSignMoney = n.sign;
}
