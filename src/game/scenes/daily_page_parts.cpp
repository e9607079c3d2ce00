#include "game/scenes/daily_page_parts.h"

#include "engine/ui/widget_builders.h"
#include "game/scenes/menu_pages.h"

namespace game {

ButtonPair AddButtonPair(engine::GameObject& parent, const std::string& name, const std::string& greyName,
                         const std::string& caption, engine::Vec2 at, engine::Vec2 size, const ButtonLook& look,
                         int layer) {
  engine::Button& live = AddGlossyButton(parent, name, caption, at, size, look, layer);
  engine::Button& grey = AddGlossyButton(parent, greyName, caption, at, size, button_looks::kGrey, layer);
  grey.gameObject().SetActive(false);
  return {live, grey};
}

engine::Handle<engine::GameObject> AddNoticeDot(engine::Engine& engine, const std::string& homeButton,
                                                const std::string& dotName, engine::Color color) {
  engine::GameObject* button = engine.Find(homeButton);
  if (!button) return {};
  engine::Image& dot = engine::AddImageObject(*button, dotName, {205, 50}, {44, 44}, color, menu_layout::kHomeLayer + 3);
  dot.shape = engine::Shape{.kind = engine::ShapeKind::Circle, .outlineWidth = 0.1f, .outline = {255, 255, 255, 255}};
  dot.gameObject().SetActive(false);
  return dot.gameObject().GetHandle();
}

}  // namespace game
