/*
 * Measures the screen's corner and the sprite's half size once at the start, then clamps the
 * ship's position with them every frame.
 */
#include "game/player/player_boundaries.h"

#include <algorithm>

#include "engine/engine.h"

void PlayerBoundaries::Start() {
  const engine::InputState& in = engine().input;
  screenBounds = engine()
                     .camera
                     .ScreenToWorldPoint({static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)},
                                         in.screenWidth, in.screenHeight)
                     .XY();
  const engine::Sprite* sprite = shipSprite.Get();
  if (!sprite) sprite = gameObject().GetComponentInChildren<engine::Sprite>();
  if (sprite) {
    const engine::Vec2 half = sprite->HalfExtents();
    objectWidth = half.x;
    objectHeight = half.y;
  }
}

void PlayerBoundaries::LateUpdate() {
  const engine::Vec3 p = gameObject().Position();
  // The limits mirror each other, which takes the camera to be centred on the origin. With a bound
  // of 5 and a half width of 0.5, x stays within -4.5 and 4.5.
  gameObject().SetPosition({std::clamp(p.x, objectWidth - screenBounds.x, screenBounds.x - objectWidth),
                            std::clamp(p.y, objectHeight - screenBounds.y, screenBounds.y - objectHeight), p.z});
}
