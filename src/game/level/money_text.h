#pragma once
// MoneyText: shows the bubble coins owned, shortened with "K" and "M".

#include "engine/behaviour.h"
#include "engine/ui/widgets.h"
#include "game/level/compact_number.h"

class MoneyText : public engine::Behaviour {
 public:
  engine::Label* moneyText = nullptr;
  float moneyTextMod = 0;
  std::string moneyTextModToString;
  std::string endSignMoney;

  void Start() override;
  void Update() override;
};
