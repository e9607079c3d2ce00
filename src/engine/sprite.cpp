/*
 * Computes a sprite's half-extents; a mirroring, negative object scale does not turn them
 * negative.
 */
#include "engine/sprite.h"

#include <cmath>

#include "engine/game_object.h"

namespace engine {

Vec2 Sprite::HalfExtents() const {
  const Vec3 s = gameObject().LossyScale();
  return {size.x * 0.5f * std::abs(s.x), size.y * 0.5f * std::abs(s.y)};
}

}  // namespace engine
