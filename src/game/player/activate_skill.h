#pragma once
// ActivateSkill: the three one-shot skill buttons of a level and the timers of their skills.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class ActivateSkill : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> greenPrButton;
  engine::Handle<engine::GameObject> redPrButton;
  engine::Handle<engine::GameObject> shieldPrButton;
  engine::Handle<engine::GameObject> shield;  // the shield graphic around the ship
  engine::Handle<engine::GameObject> playerPosition;
  float shieldPrTime = 0;
  bool redProjectileSkill = false;
  bool greenProjectileSkill = false;
  bool shieldSkill = false;

  void ActiveRedPr();
  void ActiveGreenPr();
  void ActiveShield();

  void Update() override;

 private:
  void ShieldTimer();
  engine::Sequence EndSkill(bool* skillFlag, float seconds, bool* timerRunning);
  bool redTimerRunning_ = false;
  bool greenTimerRunning_ = false;
};
