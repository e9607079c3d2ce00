#pragma once
// PoisonHealthBar: the small bar over a poison cloud; the fill shrinks from the right as the
// value falls from the maximum.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/sprite.h"

class PoisonHealthBar : public engine::Behaviour {
 public:
  // The bar: its maximum and value, drawn by the fill picture.
  struct Slider {
    float maxValue = 1;
    float value = 1;
  };

  Slider slider;
  engine::Handle<engine::Sprite> fill;

  void SetMaxHealth(float health);
  void SetHealth(float health);

  // Builds a bar of `width` on `o`: a dark back and a green fill.
  static PoisonHealthBar& Build(engine::GameObject& o, float width);

 private:
  void Show();
  float width_ = 1;
};
