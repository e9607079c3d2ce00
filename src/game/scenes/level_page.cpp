#include "game/scenes/level_page.h"

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"
#include "game/level/add_to_button.h"
#include "game/level/button_handler.h"
#include "game/level/change_color.h"
#include "game/level/level_number_text.h"
#include "game/level/start_level.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/menu/level_slot_caption.h"
#include "game/scenes/menu_pages.h"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;

// One above the shared page layer, so the buttons and labels here stay above the page's panel.
constexpr int kPageLayer = menu_layout::kPageLayer + 1;
constexpr Vec2 kButtonSize{400, 200};
constexpr Color kCaptionColor{30, 34, 70, 255};

// Two columns, four rows, slot 1 top left, under the page's title.
constexpr Vec2 ButtonPosition(int slot) {
  const int index = slot - 1;
  return {index % 2 == 0 ? -230.0f : 230.0f, 295.0f - 250.0f * static_cast<float>(index / 2)};
}

// Must stay in slot order, since the loop picks the method by slot - 1.
constexpr std::array<void (StartLevel::*)(), 8> kPlayBindings{
    &StartLevel::PlayGameLevel1, &StartLevel::PlayGameLevel2, &StartLevel::PlayGameLevel3,
    &StartLevel::PlayGameLevel4, &StartLevel::PlayGameLevel5, &StartLevel::PlayGameLevel6,
    &StartLevel::PlayGameLevel7, &StartLevel::PlayGameLevel8};

template <int Slot>
void AddSlotLabel(engine::GameObject& button) {
  engine::Label& label = engine::AddLabelObject(button, "Level" + std::to_string(Slot) + "Text", "", {0, 14}, 96,
                                                kPageLayer + 2, kCaptionColor, true);
  label.size = {kButtonSize.x - 40, 120};
  label.gameObject().AddComponent<LevelNumberText<Slot>>();
  auto& caption = button.AddComponent<LevelSlotCaption>();
  caption.slot = Slot;
  caption.number = engine::GameObject::HandleOf(&label);
}

// The boss slots' mark: a red tag of its own, so it reads on every colour of the button.
void AddBossMark(engine::GameObject& button) {
  engine::Image& tag = engine::AddImageObject(button, "BossTag", {0, -66}, {132, 48}, {255, 255, 255, 255},
                                              kPageLayer + 2);
  tag.shape = {.kind = engine::ShapeKind::Capsule, .fill = {176, 28, 52, 255}, .outlineWidth = 0.06f,
               .outline = {255, 170, 180, 255}};
  engine::AddLabelObject(tag.gameObject(), "BossMark", "BOSS", {0, 0}, 36, kPageLayer + 3, {255, 255, 255, 255}, true)
      .size = {120, 48};
}

// Turns the loop's runtime slot into a compile-time one: entry slot - 1 is the matching
// instantiation.
constexpr std::array<void (*)(engine::GameObject&), 8> kSlotLabels{
    &AddSlotLabel<1>, &AddSlotLabel<2>, &AddSlotLabel<3>, &AddSlotLabel<4>,
    &AddSlotLabel<5>, &AddSlotLabel<6>, &AddSlotLabel<7>, &AddSlotLabel<8>};

}  // namespace

void BuildLevelPage(engine::Engine& engine, engine::GameObject* parent) {
  engine::GameObject& page = parent ? parent->AddChild("LevelPage") : engine.CreateObject("LevelPage");
  auto& handler = page.AddComponent<ButtonHandler>();
  auto& colors = page.AddComponent<ChangeColor>();
  auto& start = page.AddComponent<StartLevel>();
  const engine::Handle<StartLevel> startHandle = engine::GameObject::HandleOf(&start);

  for (int slot = 1; slot <= 8; ++slot) {
    engine::Button& button = engine::AddButtonObject(page, "Level" + std::to_string(slot) + "Button", "",
                                                     ButtonPosition(slot), kButtonSize, {255, 255, 255, 255},
                                                     kPageLayer + 1);
    MakeGlossy(button);
    // A flatter face than other buttons: the faded white of a locked slot still carries dark digits.
    button.shape.fill = {236, 238, 244, 255};
    engine::GameObject& o = button.gameObject();
    if (slot == 4 || slot == 8) AddBossMark(o);
    kSlotLabels[slot - 1](o);
    auto& add = o.AddComponent<AddToButton>();
    add.buttonName = static_cast<ButtonName>(slot - 1);
    add.handler = engine::GameObject::HandleOf(&handler);
    button.AddListener([startHandle, play = kPlayBindings[slot - 1]] {
      if (StartLevel* s = startHandle.Get()) (s->*play)();
    });
    colors.LevelButton(slot) = engine::GameObject::HandleOf(&button);
  }
}

void BuildLevelsPage(engine::Engine& engine, engine::GameObject& page) { BuildLevelPage(engine, &page); }

}  // namespace game
