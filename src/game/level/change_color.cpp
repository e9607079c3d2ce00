#include "game/level/change_color.h"

#include "game/state/level_finish_true_false.h"

namespace {

constexpr engine::Color kPassed{0, 150, 0, 150};
constexpr engine::Color kPassedBossSlot{0, 0, 255, 100};
constexpr engine::Color kOpen{255, 255, 255, 255};
constexpr engine::Color kLocked{255, 255, 255, 128};

using ButtonField = engine::Handle<engine::Button> ChangeColor::*;
constexpr std::array<ButtonField, 8> kButtonFields{
    &ChangeColor::level1Button, &ChangeColor::level2Button, &ChangeColor::level3Button, &ChangeColor::level4Button,
    &ChangeColor::level5Button, &ChangeColor::level6Button, &ChangeColor::level7Button, &ChangeColor::level8Button};

}  // namespace

engine::Color LevelButtonColor(int slot) {
  if (LevelPassedFlag(slot)) return (slot == 4 || slot == 8) ? kPassedBossSlot : kPassed;
  const bool open = slot == 1 || LevelPassedFlag(slot - 1);
  return open ? kOpen : kLocked;
}

engine::Handle<engine::Button>& ChangeColor::LevelButton(int slot) { return this->*kButtonFields.at(slot - 1); }

void ChangeColor::Update() {
  for (int slot = 1; slot <= 8; ++slot)
    if (engine::Button* b = LevelButton(slot).Get()) b->normalColor = LevelButtonColor(slot);
}
