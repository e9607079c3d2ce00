#pragma once
// Builders for widget objects: a child of `parent` at a canvas position carrying one widget.

#include <string>

#include "engine/math.h"

namespace engine {

class GameObject;
class Button;
class Image;
class Label;
class Slider;

Label& AddLabelObject(GameObject& parent, const std::string& name, const std::string& text, Vec2 position,
                      float fontSize, int layer, Color color = {}, bool bold = false);
Image& AddImageObject(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Color color, int layer);
// The button's caption is a label on the same object, one layer up.
Button& AddButtonObject(GameObject& parent, const std::string& name, const std::string& caption, Vec2 position,
                        Vec2 size, Color color, int layer, Color captionColor = {});
// A bar whose capsule fill, a child "Fill" of `fillColor` one layer up, shows the value.
Slider& AddSliderObject(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Color fillColor,
                        int layer);

}  // namespace engine
