#include "game/scenes/menu_pages.h"

namespace game {

engine::Image& AddIcon(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Color color,
                       engine::ShapeKind kind, int layer, float size) {
  engine::Image& icon = engine::AddImageObject(parent, name, at, {size, size}, {255, 255, 255, 255}, layer);
  icon.shape = engine::Shape{.kind = kind, .sides = 5, .innerRatio = 0.45f, .fill = color,
                             .outlineWidth = 0.08f, .outline = {255, 255, 255, 200}};
  return icon;
}

}  // namespace game
