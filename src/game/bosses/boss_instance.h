#pragma once
// Small pieces the attack objects of several bosses share.

#include <cmath>

#include "engine/handle.h"
#include "engine/math.h"

// Whether the boss behind `instance` is defeated, or gone altogether: attack objects go then.
template <class Boss>
bool DefeatedOrGone(const engine::Handle<Boss>& instance) {
  const Boss* boss = instance.Get();
  return !boss || boss->gameBossDestroyed;
}

// atan(d.x / d.y) in degrees: the turn that lays an upright picture along `d` (up to a half
// turn, which the caller adds when it aims downwards). Straight sideways is ±90.
inline float AimDegrees(engine::Vec2 d) {
  constexpr float kDegreesPerRadian = 180 / 3.1415927f;
  if (d.y == 0) return d.x == 0 ? 0.0f : (d.x > 0 ? 90.0f : -90.0f);
  return std::atan(d.x / d.y) * kDegreesPerRadian;
}
