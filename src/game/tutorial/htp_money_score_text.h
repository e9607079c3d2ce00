#pragma once
// HTPMoneyScoreText: the tutorial's score display, a blank and the plain number (" 12").

#include <string>

#include "engine/behaviour.h"
#include "engine/ui/widgets.h"

class HTPMoneyScoreText : public engine::Behaviour {
 public:
  engine::Label* moneyScoreText = nullptr;

  void Start() override;
  void Update() override;

  // The number as a float prints by default: no decimals when whole, at most seven digits.
  static std::string Text(float score);
};
