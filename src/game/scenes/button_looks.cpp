#include "game/scenes/button_looks.h"

#include <algorithm>

#include "engine/ui/widget_builders.h"

namespace game {

namespace {
// The face is lightest in the middle and a little darker toward the edge; the rim line is the
// button's own colour at full strength.
const engine::Shape kFace{.kind = engine::ShapeKind::RoundedBox, .cornerRadius = 0.32f,
                              .fill = {206, 210, 222, 255}, .radialGradient = true,
                              .centerColor = {255, 255, 255, 255}, .outlineWidth = 0.045f};
constexpr engine::Color kGloss{255, 255, 255, 80};
}  // namespace

void MakeGlossy(engine::Button& button) {
  button.shape = kFace;
  const engine::Vec2 size = button.size;
  // Along the top edge, above the caption's letters.
  engine::Image& gloss = engine::AddImageObject(button.gameObject(), "Gloss", {0, size.y * 0.34f},
                                                {size.x - std::min(size.x, size.y) * 0.36f, size.y * 0.19f}, kGloss,
                                                button.layer);
  // Brightest in its middle, fading to nothing at its ends.
  gloss.shape = engine::Shape{.kind = engine::ShapeKind::Capsule, .fill = {255, 255, 255, 0}, .radialGradient = true,
                              .centerColor = {255, 255, 255, 255}};
}

engine::Button& AddGlossyButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                engine::Vec2 at, engine::Vec2 size, const ButtonLook& look, int layer) {
  engine::Button& button = engine::AddButtonObject(parent, name, caption, at, size, look.fill, layer, look.caption);
  if (auto* label = button.gameObject().GetComponent<engine::Label>()) {
    // A clear margin on both sides: a caption never runs up to the button's rim.
    const float inset = std::max(48.0f, size.x * 0.14f);
    label->size = {size.x - inset, size.y};
    label->fontSize = std::min(size.y * 0.44f, 60.0f);
  }
  MakeGlossy(button);
  return button;
}

}  // namespace game
