#pragma once
// The level page of the main menu: the eight level buttons.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Builds the page under `parent` (at the top level when null). The page carries the
// ButtonHandler (with its new-cycle rule), ChangeColor and StartLevel; each button carries
// AddToButton, its play binding and its Level1Text … Level8Text label.
void BuildLevelPage(engine::Engine& engine, engine::GameObject* parent);

}  // namespace game
