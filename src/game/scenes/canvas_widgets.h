#pragma once
// The label builder under the name the menu scenes use; the builders live in the engine.

#include <string>

#include "engine/ui/widget_builders.h"

namespace game {

inline engine::Label& AddCanvasLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                                     engine::Vec2 position, float fontSize, int layer, engine::Color color = {}) {
  return engine::AddLabelObject(parent, name, text, position, fontSize, layer, color);
}

}  // namespace game
