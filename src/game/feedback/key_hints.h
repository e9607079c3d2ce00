#pragma once
// KeyHints: the keyboard's keys printed on the skill buttons, shown only once the player has used
// a key in this run of the program; a phone never shows them.

#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "game/state/process_statics.h"

class KeyHints : public engine::Behaviour {
 public:
  static inline bool keyboardUsed = false;
  std::vector<engine::Handle<engine::GameObject>> hints;

  void Start() override;
  void Update() override;

 private:
  void Show();
};

inline const StaticsReset kKeyHintsReset{[] { KeyHints::keyboardUsed = false; }};
