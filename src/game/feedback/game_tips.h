#pragma once
// GameTips: a label that shows a random gameplay tip and changes it every 8 seconds.

#include <array>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/ui/widgets.h"

class GameTips : public engine::Behaviour {
 public:
  engine::Label* tipsText = nullptr;
  int tipNumber = 0;
  std::string tipText;

  void Start() override;
  void Update() override;

  static constexpr double kTipSeconds = 8.0;
  // Tip 1 … 6.
  static constexpr std::array<std::string_view, 6> kTips{
      "Information on all enemy bubbles can be found in the Game info section",
      "Green projectile does damage over time.",
      "Red projectile does double damage.",
      "Level up and unlock more projectiles.",
      "'How to play' button - you can disable it in the settings.",
      "When you gather certain amount of stars you will unlock new player skins.",
  };

 private:
  void PickTip();
  engine::Sequence ChangeTip();
};
