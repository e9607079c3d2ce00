#pragma once
// BottomSkillButtonsAnimation: the bar of three projectile panels (red, blue, green) that share
// their place with the tips label; at most one panel is open, and the label shows when none is.

#include <string>

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class BottomSkillButtonsAnimation : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> redPrButton;
  engine::Handle<engine::GameObject> bluePrButton;
  engine::Handle<engine::GameObject> greenPrButton;
  engine::Handle<engine::Animator> redPrAnimator;
  engine::Handle<engine::Animator> bluePrAnimator;
  engine::Handle<engine::Animator> greenPrAnimator;
  std::string closingAnimationRed;
  std::string closingAnimationBlue;
  std::string closingAnimationGreen;
  engine::Handle<engine::GameObject> gameTips;
  engine::Handle<engine::Animator> gameTipsAnim;
  std::string closingAnimationGameTips;

  bool redPrOpenClosed = false;
  bool bluePrOpenClosed = false;
  bool greenPrOpenClosed = false;
  bool gameTipsOnOff = true;
  bool animationFinished = true;

  void RedPrOpenClose() { OpenClose(0); }
  void BluePrOpenClose() { OpenClose(1); }
  void GreenPrOpenClose() { OpenClose(2); }

  static constexpr double kCloseSeconds = 0.3;

 private:
  // One panel's fields, so that the three presses are one rule.
  struct Panel {
    engine::Handle<engine::GameObject> BottomSkillButtonsAnimation::*button;
    engine::Handle<engine::Animator> BottomSkillButtonsAnimation::*animator;
    std::string BottomSkillButtonsAnimation::*closingAnimation;
    bool BottomSkillButtonsAnimation::*open;
  };
  static const Panel kPanels[3];

  void OpenClose(int panel);
  void Close(const Panel& p);
  engine::Sequence CloseAfterAnimation(engine::Handle<engine::GameObject> object);
};
