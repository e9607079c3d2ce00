#include "game/level/add_to_button.h"

#include "engine/game_object.h"
#include "engine/ui/widgets.h"

void AddToButton::Start() {
  auto* button = gameObject().GetComponent<engine::Button>();
  if (!button) return;
  button->AddListener([h = handler, name = buttonName] {
    if (ButtonHandler* b = h.Get()) b->ButtonPress(name);
  });
}
