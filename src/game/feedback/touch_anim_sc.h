#pragma once
// TouchAnimSc: a short ring wherever a finger (or the mouse) goes down, shown for 0.2 s.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class TouchAnimSc : public engine::Behaviour {
 public:
  static constexpr double kShowSeconds = 0.2;

  engine::Handle<engine::GameObject> touchAnim;
  bool turnOnTime = false;

  void Update() override;

 private:
  engine::Sequence HideAfterAWhile();
  engine::SequenceId hiding_ = 0;
};
