/*
 * Copies the shared coin score into the label on this object every frame, if it has one.
 */
#include "game/tutorial/htp_money_score_text.h"

#include <cstdio>

#include "engine/game_object.h"
#include "game/state/player_stats.h"

void HTPMoneyScoreText::Start() { moneyScoreText = gameObject().GetComponent<engine::Label>(); }

void HTPMoneyScoreText::Update() {
  if (moneyScoreText) moneyScoreText->text = Text(PlayerStats.playerBubbleCoinScore);
}

std::string HTPMoneyScoreText::Text(float score) {
  char buf[32];
  // Seven significant digits: 12.5 gives " 12.5", while 12345678 gives " 1.234568E+07".
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(score));
  return std::string(" ") + buf;
}
