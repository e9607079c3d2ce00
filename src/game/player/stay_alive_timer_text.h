#pragma once
// StayAliveTimerText: the countdown of the second-life offer, in real seconds.

#include <string>

#include "engine/behaviour.h"
#include "engine/ui/widgets.h"

// "<seconds> sec left!".
std::string StayAliveText(int seconds);

class StayAliveTimerText : public engine::Behaviour {
 public:
  engine::Label* secText = nullptr;
  int number = 5;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Sequence CountDown();
};
