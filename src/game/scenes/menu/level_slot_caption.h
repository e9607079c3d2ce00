#pragma once
// LevelSlotCaption: the number on a level button in a colour that reads on the button's colour of
// the moment: dark on the white and faded-white slots, white on the green and blue passed ones.

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"

class LevelSlotCaption : public engine::Behaviour {
 public:
  int slot = 1;
  engine::Handle<engine::Label> number;
  void Update() override;
};
