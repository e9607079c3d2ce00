#pragma once
// Templates of the ship's projectiles, poison clouds and impact effects, and their trigger sizes.

#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object_template.h"
#include "game/player/projectile_move.h"

namespace projectile_shape {

// A projectile climbs 60 units per second, 1.2 units per 0.02 s physics step, and an enemy shot
// may come down at up to 20 more. The trigger is a tall box trailing from the nose, taller than
// the closing distance of one step, so the boxes of two steps in a row always meet: nothing
// can slip between them, however thin.
inline constexpr float kMaxClosingSpeed = 90;  // units per second
inline constexpr float kPhysicsStep = 0.02f;
inline constexpr engine::Vec2 kSpriteSize{0.16f, 0.5f};
inline constexpr float kColliderWidth = 0.2f;
inline constexpr float kColliderHeight = kMaxClosingSpeed * kPhysicsStep;  // 1.8
// Box centre below the object's position, so its top is at the sprite's nose.
inline constexpr float kColliderOffsetY = kSpriteSize.y * 0.5f - kColliderHeight * 0.5f;

inline constexpr float kCloudSize = 0.8f;
inline constexpr float kCloudRadius = 0.4f;

}  // namespace projectile_shape

// A blue or red bolt: its look, trigger, impact and top-edge end, flown by the mover `addMover` adds.
engine::Template BoltTemplate(ProjectileColour colour, std::string name, void (*addMover)(engine::GameObject&));
const engine::Template& BlueProjectileTemplate(int number);  // projectileBlue01 … 07
const engine::Template& RedProjectileTemplate(int number);   // projectileRed01 … 07
const engine::Template& PoisonCloudTemplate(int number);     // poisonCloud01 (right), 02 (left)
const engine::Template& ProjectileImpactTemplate(ProjectileColour colour);
