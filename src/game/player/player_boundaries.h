#pragma once
// PlayerBoundaries: keeps the whole ship sprite on screen, after everything else has moved it.

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/sprite.h"

class PlayerBoundaries : public engine::Behaviour {
 public:
  engine::Handle<engine::Sprite> shipSprite;  // the ship's own sprite when unset
  engine::Vec2 screenBounds;
  float objectWidth = 0;
  float objectHeight = 0;

  void Start() override;
  void LateUpdate() override;
};
