#include "game/scenes/panel_frame.h"

#include "engine/ui/widget_builders.h"

namespace game {

void FramePanel(engine::Image& panel, const PanelLook& look, float titleY) {
  const float shorter = panel.size.x < panel.size.y ? panel.size.x : panel.size.y;
  panel.color = {255, 255, 255, 255};
  panel.shape = {.kind = engine::ShapeKind::RoundedBox, .cornerRadius = 48.0f / shorter, .fill = look.face,
                 .radialGradient = true, .centerColor = look.middle, .outlineWidth = 5.0f / shorter,
                 .outline = look.rim, .glow = 26.0f / shorter, .glowColor = look.glow};
  engine::Image& band = engine::AddImageObject(panel.gameObject(), "TitleBand", {0, titleY},
                                               {panel.size.x - 70, 120}, {255, 255, 255, 16}, panel.layer);
  band.shape = engine::Shape{.kind = engine::ShapeKind::Capsule};
}

engine::Image& AddFramedPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                              const PanelLook& look, int layer, float titleY) {
  engine::Image& panel = engine::AddImageObject(parent, name, at, size, {255, 255, 255, 255}, layer);
  FramePanel(panel, look, titleY - at.y);
  return panel;
}

}  // namespace game
