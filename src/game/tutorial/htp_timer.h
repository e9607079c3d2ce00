#pragma once
// HTPTimer: the tutorial's seconds display, " 7/100" after 7 s; it never stops.

#include <string>

#include "engine/behaviour.h"
#include "engine/sequence.h"
#include "engine/ui/widgets.h"

class HTPTimer : public engine::Behaviour {
 public:
  engine::Label* moneyScoreText = nullptr;
  int time = 0;

  void Start() override;
  void Update() override;

  static std::string Text(int seconds) { return " " + std::to_string(seconds) + "/100"; }

 private:
  engine::Sequence CountSeconds();
};
