#pragma once
// BCoinText: shows the blue gemstones owned as a whole number.

#include <string>

#include "engine/behaviour.h"
#include "engine/ui/widgets.h"

class BCoinText : public engine::Behaviour {
 public:
  engine::Label* bCoinText = nullptr;
  std::string bCoinDisplayText;

  void Start() override;
  void Update() override;
};
