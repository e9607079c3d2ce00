#pragma once
// The orthographic main camera, centred on the origin.

#include "engine/math.h"

namespace engine {

struct Camera {
  float orthographicSize = 10.0f;  // half the visible height in world units
  float depth = -10.0f;

  // Screen pixel (origin bottom-left) to the world plane.
  Vec3 ScreenToWorldPoint(Vec2 screen, int screenWidth, int screenHeight) const {
    const float unitsPerPixel = 2.0f * orthographicSize / static_cast<float>(screenHeight);
    return {(screen.x - screenWidth * 0.5f) * unitsPerPixel, (screen.y - screenHeight * 0.5f) * unitsPerPixel, depth};
  }
  Vec2 WorldToScreenPoint(Vec2 world, int screenWidth, int screenHeight) const {
    const float pixelsPerUnit = static_cast<float>(screenHeight) / (2.0f * orthographicSize);
    return {world.x * pixelsPerUnit + screenWidth * 0.5f, world.y * pixelsPerUnit + screenHeight * 0.5f};
  }
  // Half-extents of the visible area in world units.
  Vec2 HalfExtents(int screenWidth, int screenHeight) const {
    return {orthographicSize * static_cast<float>(screenWidth) / static_cast<float>(screenHeight), orthographicSize};
  }
};

}  // namespace engine
