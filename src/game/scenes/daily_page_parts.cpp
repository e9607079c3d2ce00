#include "game/scenes/daily_page_parts.h"

#include "engine/ui/widget_builders.h"
#include "game/scenes/menu_pages.h"

namespace game {

namespace {
constexpr engine::Color kGreyColor{130, 130, 140, 255};
constexpr engine::Color kGreyCaption{60, 60, 70, 255};
}  // namespace

ButtonPair AddButtonPair(engine::GameObject& parent, const std::string& name, const std::string& greyName,
                         const std::string& caption, engine::Vec2 at, engine::Vec2 size, engine::Color color,
                         int layer) {
  engine::Button& live =
      engine::AddButtonObject(parent, name, caption, at, size, color, layer, menu_layout::kDarkText);
  engine::Button& grey = engine::AddButtonObject(parent, greyName, caption, at, size, kGreyColor, layer, kGreyCaption);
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
