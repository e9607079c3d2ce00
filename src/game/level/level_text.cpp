/*
 * Writes the player level to the label, then applies the level-up rule, so a level gained shows
 * one frame later.
 */
#include "game/level/level_text.h"

#include <string>

#include "engine/game_object.h"
#include "game/state/level_up_rule.h"
#include "game/state/player_stats.h"

void LevelText::Start() { levelText = gameObject().GetComponent<engine::Label>(); }

void LevelText::Update() {
  if (levelText) levelText->SetText(std::to_string(PlayerStats.playerLevel));
  targetXpTimesNumber = ApplyLevelUp(PlayerStats);
}
