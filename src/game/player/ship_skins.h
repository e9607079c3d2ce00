#pragma once
// The ship's six skin models, its engine flame, the bubble around it, its shield and explosion.

#include "engine/math.h"
#include "engine/object_template.h"

namespace ship_look {

inline constexpr int kSkinCount = 6;
inline constexpr engine::Vec2 kModelSize{1.2f, 1.3f};
// The glass bubble the ship sits in; its sprite is what the screen bounds keep on screen.
inline constexpr float kBubbleDiameter = 1.4f;
inline constexpr float kShieldDiameter = 1.8f;
inline constexpr float kColliderRadius = 0.45f;

}  // namespace ship_look

// "PlayerType01" … "PlayerType06": skin 1 … 6.
const engine::Template& PlayerTypeTemplate(int skin);
const engine::Template& PlayerEngineTemplate();
const engine::Template& PlayerBubbleTemplate();
const engine::Template& PlayerShieldTemplate();
const engine::Template& PlayerExplosionTemplate();
