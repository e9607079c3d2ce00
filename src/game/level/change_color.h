#pragma once
// ChangeColor: colours the eight level buttons by progress (passed, open, locked).

#include <array>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui/widgets.h"

// The normal colour of slot 1 … 8's button from the level flags: green (blue on the boss slots
// 4 and 8) once passed in this cycle, white when open, faded white when locked.
engine::Color LevelButtonColor(int slot);

class ChangeColor : public engine::Behaviour {
 public:
  engine::Handle<engine::Button> level1Button;
  engine::Handle<engine::Button> level2Button;
  engine::Handle<engine::Button> level3Button;
  engine::Handle<engine::Button> level4Button;
  engine::Handle<engine::Button> level5Button;
  engine::Handle<engine::Button> level6Button;
  engine::Handle<engine::Button> level7Button;
  engine::Handle<engine::Button> level8Button;

  // Slot 1 … 8's button field.
  engine::Handle<engine::Button>& LevelButton(int slot);

  void Update() override;
};
