#pragma once
// XpText: shows the XP collected and the XP needed for the next level, as "1.5K/2.0K".

#include "engine/behaviour.h"
#include "engine/ui/widgets.h"
#include "game/level/compact_number.h"

class XpText : public engine::Behaviour {
 public:
  engine::Label* xpText = nullptr;
  float xpTextMod = 0;
  float targetXpTextMod = 0;
  std::string xpTextModToString;
  std::string targetXpTextModToString;
  std::string endSignXp;
  std::string endSignTargetXp;

  void Start() override;
  void Update() override;
};
