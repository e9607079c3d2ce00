#pragma once
// HealthBar: the boss health bar, set by the bosses through `instance`.

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"
#include "game/state/process_statics.h"

class HealthBar : public engine::Behaviour {
 public:
  static inline engine::Handle<HealthBar> instance;

  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Image> fill;

  void Awake() override;
  void SetMaxHealth(float health);
  void SetHealth(float health);
};

inline const StaticsReset kHealthBarReset{[] { HealthBar::instance.Reset(); }};
