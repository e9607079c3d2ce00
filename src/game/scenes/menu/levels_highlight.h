#pragma once
// LevelsHighlight: the first step for a new player. Until the first level is won, and on the home
// screen that follows the how-to-play level's finish, a soft glowing ring pulses around the
// Levels button.

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"
#include "game/state/process_statics.h"

class LevelsHighlight : public engine::Behaviour {
 public:
  // Set by the how-to-play level's finish button; the next home screen uses it up.
  static inline bool afterTutorial = false;
  engine::Handle<engine::Image> ring;

  // No level won yet (the count may still hold the menu's placeholder 1).
  static bool NoLevelWonYet();
  void Start() override;
  void Update() override;
};

inline const StaticsReset kLevelsHighlightReset{[] { LevelsHighlight::afterTutorial = false; }};
