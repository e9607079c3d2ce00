#pragma once
// GameAlertText: the text widget of the alert banner.

#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"
#include "game/state/process_statics.h"

class GameAlertText : public engine::Behaviour {
 public:
  static inline engine::Handle<GameAlertText> instance;
  engine::Label* alertText = nullptr;

  // Taken when created, so a message sent in the scene's first frame is not lost.
  void Awake() override;
  void UpdateText(const std::string& textToDisplay);
};

inline const StaticsReset kGameAlertTextReset{[] { GameAlertText::instance.Reset(); }};
