/*
 * Shows the XP and its target as two shortened numbers with a slash between them. The label is
 * written before the parts are composed, so it trails the player's values by one frame.
 */
#include "game/level/xp_text.h"

#include "engine/game_object.h"
#include "game/state/player_stats.h"

void XpText::Start() { xpText = gameObject().GetComponent<engine::Label>(); }

void XpText::Update() {
  if (xpText) xpText->SetText(xpTextModToString + endSignXp + "/" + targetXpTextModToString + endSignTargetXp);
  const CompactNumber xp = CompactDisplayNumber(PlayerStats.playerXp, 1);
  const CompactNumber target = CompactDisplayNumber(PlayerStats.playerTargetXp, 1);
  xpTextMod = xp.mod;
  xpTextModToString = xp.modText;
  endSignXp = xp.sign;
  targetXpTextMod = target.mod;
  targetXpTextModToString = target.modText;
  endSignTargetXp = target.sign;
}
