#pragma once
// GoBackMainScene: the back-to-menu button.

#include "engine/behaviour.h"

class GoBackMainScene : public engine::Behaviour {
 public:
  static constexpr double kDelay = 0.2;  // scaled: a frozen game does not leave

  void GoBack();

 private:
  engine::Sequence LoadMain();
};
