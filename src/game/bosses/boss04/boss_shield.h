#pragma once
// Boss 04's shield: the object named "bossShield" that follows the boss and stops the player's
// shots, and the translucent dome drawn on the boss while it is up.

#include "engine/game_object.h"
#include "engine/object_template.h"

namespace boss_shield {
inline constexpr float kRadius = 2.4f;
}  // namespace boss_shield

// The shield object: tag "bossShield" and a collider wider than the boss's body.
engine::Template BossShieldTemplate();

// Adds the dome as an inactive child of `boss` and returns it (bossShieldSprite).
engine::GameObject& BuildBossShieldDome(engine::GameObject& boss, float radius);
