#pragma once
// Pieces the daily pages share: a button with its greyed twin at the same place, and the small
// notice dot on a home-screen button.

#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/widgets.h"
#include "game/scenes/button_looks.h"

namespace game {

namespace daily_colours {
inline constexpr engine::Color kWhite{255, 255, 255, 255};
inline constexpr ButtonLook kCollect = button_looks::kCollect;
inline constexpr ButtonLook kAdvert = button_looks::kGold;
inline constexpr engine::Color kDone{110, 230, 120, 255};  // highlights, ticks, full progress
}  // namespace daily_colours

struct ButtonPair {
  engine::Button& live;
  engine::Button& grey;
};
// `name` and `greyName` are the object names; the owner shows one of the two.
ButtonPair AddButtonPair(engine::GameObject& parent, const std::string& name, const std::string& greyName,
                         const std::string& caption, engine::Vec2 at, engine::Vec2 size, const ButtonLook& look,
                         int layer);

// A dot at the top right of the named home-screen button, hidden until its owner shows it; the
// button exists by the time the pages are built.
engine::Handle<engine::GameObject> AddNoticeDot(engine::Engine& engine, const std::string& homeButton,
                                                const std::string& dotName, engine::Color color);

// The listener calls `op` with `arg` on `target` for as long as `target` exists.
template <class B>
void BindWith(engine::Button& button, B& target, void (B::*op)(int), int arg) {
  button.AddListener([h = engine::GameObject::HandleOf(&target), op, arg] {
    if (B* b = h.Get()) (b->*op)(arg);
  });
}

}  // namespace game
