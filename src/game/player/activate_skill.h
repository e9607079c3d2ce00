#pragma once
// ActivateSkill: the three one-shot skill buttons of a level (also on the keys 1, 2 and 3) and
// the timers of their skills.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/input_state.h"

class ActivateSkill : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> greenPrButton;
  engine::Handle<engine::GameObject> redPrButton;
  engine::Handle<engine::GameObject> shieldPrButton;
  engine::Handle<engine::GameObject> shield;  // the shield graphic around the ship
  engine::Handle<engine::GameObject> playerPosition;
  float shieldPrTime = 0;
  // The shield goes this long before `playerShieldSec` has passed (5.8 s of a 6 s shield).
  static constexpr float kShieldOffAt = 0.2f;
  bool redProjectileSkill = false;
  bool greenProjectileSkill = false;
  bool shieldSkill = false;
  // Off in the how-to-play level: skills tried there are not a battle for the daily quest.
  bool countsForDailyQuest = true;

  void ActiveRedPr();
  void ActiveGreenPr();
  void ActiveShield();

  void Update() override;
  void LateUpdate() override;

  // Which key (or game-controller button) presses which button.
  struct SkillKey {
    engine::Key key;
    engine::Handle<engine::GameObject> ActivateSkill::*button;
  };
  static constexpr SkillKey kSkillKeys[] = {{engine::Key::Alpha1, &ActivateSkill::redPrButton},
                                            {engine::Key::Alpha2, &ActivateSkill::greenPrButton},
                                            {engine::Key::Alpha3, &ActivateSkill::shieldPrButton},
                                            {engine::Key::PadSkillX, &ActivateSkill::redPrButton},
                                            {engine::Key::PadSkillY, &ActivateSkill::greenPrButton},
                                            {engine::Key::PadSkillB, &ActivateSkill::shieldPrButton}};

 private:
  void SkillKeys();
  void ShieldTimer();
  void LogSkillChanges();
  engine::Sequence EndSkill(bool* skillFlag, float seconds, bool* timerRunning);
  bool redTimerRunning_ = false;
  bool greenTimerRunning_ = false;
  // What the event log last heard of red, green and the shield.
  bool logged_[3] = {};
};
