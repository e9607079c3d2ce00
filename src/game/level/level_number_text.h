#pragma once
// Level1Text … Level8Text: the label of a level button, showing its slot's displayed number.

#include <string>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ui/widgets.h"
#include "game/state/level_finish_true_false.h"

template <int Slot>
class LevelNumberText : public engine::Behaviour {
  static_assert(Slot >= 1 && Slot <= 8);

 public:
  static constexpr int kSlot = Slot;
  // `level1Text` … `level8Text`: the text widget on this object.
  engine::Label* levelNText = nullptr;

  void Start() override { levelNText = gameObject().template GetComponent<engine::Label>(); }
  void Update() override {
    if (levelNText) levelNText->SetText(std::to_string(LevelDisplayNumber(Slot)));
  }
};

using Level1Text = LevelNumberText<1>;
using Level2Text = LevelNumberText<2>;
using Level3Text = LevelNumberText<3>;
using Level4Text = LevelNumberText<4>;
using Level5Text = LevelNumberText<5>;
using Level6Text = LevelNumberText<6>;
using Level7Text = LevelNumberText<7>;
using Level8Text = LevelNumberText<8>;
