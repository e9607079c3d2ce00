#pragma once
// MenuAnimation: closes a menu page: its closing animation, then after 0.33 s the page and its
// dimming background are hidden.

#include <string>

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class MenuAnimation : public engine::Behaviour {
 public:
  static constexpr double kCloseSeconds = 0.33;
  // The closing state every page plays: it shrinks and fades over the close time.
  static constexpr const char* kClosingState = "PageClosing";
  static engine::AnimationState ClosingState();

  engine::Handle<engine::GameObject> pageName;
  engine::Handle<engine::GameObject> blackBackground;  // may be empty
  engine::Animator* animator = nullptr;
  std::string closingAnimation = kClosingState;

  void Awake() override;
  void ClosingAnimation();

 private:
  engine::Sequence HidePage();
};
