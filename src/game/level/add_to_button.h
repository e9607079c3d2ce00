#pragma once
// AddToButton: ties a level button to the page's ButtonHandler, so a press chooses its slot.

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "game/level/button_handler.h"

class AddToButton : public engine::Behaviour {
 public:
  ButtonName buttonName = ButtonName::Level1;
  engine::Handle<ButtonHandler> handler;

  void Start() override;
};
