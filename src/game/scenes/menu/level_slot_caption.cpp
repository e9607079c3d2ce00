#include "game/scenes/menu/level_slot_caption.h"

#include "game/state/level_finish_true_false.h"

namespace {
constexpr engine::Color kOnLight{24, 28, 62, 255};
constexpr engine::Color kOnPassed{255, 255, 255, 255};
}  // namespace

void LevelSlotCaption::Update() {
  if (engine::Label* l = number.Get()) l->color = LevelPassedFlag(slot) ? kOnPassed : kOnLight;
}
