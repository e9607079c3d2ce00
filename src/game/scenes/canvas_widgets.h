#pragma once
// The label builder under the name the menu scenes use; the builders live in the engine.

#include <string>

#include "engine/engine.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"

namespace game {

inline engine::Label& AddCanvasLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                                     engine::Vec2 position, float fontSize, int layer, engine::Color color = {}) {
  return engine::AddLabelObject(parent, name, text, position, fontSize, layer, color);
}

// A bold display label of the battle screen's top row (score, timer), as its own object.
inline engine::GameObject& AddHudLabel(engine::Engine& engine, const char* name, engine::Vec2 at, engine::TextAlign align,
                                       int layer) {
  engine::GameObject& o = engine.CreateObject(name);
  o.SetPosition(at);
  engine::Label& l = o.AddComponent<engine::Label>();
  l.size = {420, 90};
  l.fontSize = 60;
  l.bold = true;
  l.align = align;
  l.layer = layer;
  return o;
}

// A button over the whole screen that dims what is under it and takes every touch that reaches it.
inline engine::Button& AddScreenButton(engine::GameObject& o, engine::Color color, int layer) {
  engine::Button& b = o.AddComponent<engine::Button>();
  b.size = {1080, 1920};
  b.normalColor = b.pressedColor = color;
  b.shape = engine::Shape{.kind = engine::ShapeKind::Box};
  b.layer = layer;
  return b;
}

}  // namespace game
