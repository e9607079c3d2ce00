/*
 * Passes health values straight to a slider, and does nothing when the slider handle resolves to
 * no widget.
 */
#include "game/level/health_bar.h"

#include "engine/game_object.h"

void HealthBar::Awake() { instance = engine::GameObject::HandleOf(this); }

void HealthBar::SetMaxHealth(float health) {
  if (engine::Slider* s = slider.Get()) {
    s->maxValue = health;
    s->value = health;
  }
}

void HealthBar::SetHealth(float health) {
  if (engine::Slider* s = slider.Get()) s->value = health;
}
