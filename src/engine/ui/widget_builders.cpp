#include "engine/ui/widget_builders.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/widgets.h"

namespace engine {

namespace {
constexpr float kLabelWidth = 1000;
// Three quarters of a colour channel, rounded down: 200 gives 150 and 255 gives 191. The product
// is computed as an int, so it does not wrap at 255.
std::uint8_t Darker(std::uint8_t v) { return static_cast<std::uint8_t>(v * 3 / 4); }
}  // namespace

Label& AddLabelObject(GameObject& parent, const std::string& name, const std::string& text, Vec2 position,
                      float fontSize, int layer, Color color, bool bold) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(position);
  auto& label = o.AddComponent<Label>(text);
  // The box is one and a half font sizes tall: a font size of 48 gives 1000 x 72.
  label.size = {kLabelWidth, fontSize * 1.5f};
  label.fontSize = fontSize;
  label.color = color;
  label.bold = bold;
  label.layer = layer;
  return label;
}

Image& AddImageObject(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Color color, int layer) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(position);
  auto& image = o.AddComponent<Image>();
  image.size = size;
  image.color = color;
  image.layer = layer;
  return image;
}

Button& AddButtonObject(GameObject& parent, const std::string& name, const std::string& caption, Vec2 position,
                        Vec2 size, Color color, int layer, Color captionColor) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(position);
  auto& button = o.AddComponent<Button>();
  button.size = size;
  button.normalColor = color;
  // Alpha is kept, so a press changes the shade but not the transparency.
  button.pressedColor = {Darker(color.r), Darker(color.g), Darker(color.b), color.a};
  button.layer = layer;
  if (!caption.empty()) {
    auto& label = o.AddComponent<Label>(caption);
    label.size = size;
    // Half the button's height, smaller for a caption that would not fit on one line (a bold
    // letter is about 0.62 of the font size wide).
    const float fitsWidth = 0.9f * size.x / (0.62f * static_cast<float>(std::max<std::size_t>(caption.size(), 1)));
    // For a 400 x 100 button, 10 letters would fit at 58, so half the height wins and gives 50; 20
    // letters bring it down to 29. The count is in bytes, so a caption with multi-byte letters
    // comes out smaller.
    label.fontSize = std::min(size.y * 0.5f, fitsWidth);
    label.bold = true;
    label.color = captionColor;
    label.layer = layer + 1;
  }
  return button;
}

Slider& AddSliderObject(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Color fillColor,
                        int layer) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(position);
  auto& slider = o.AddComponent<Slider>();
  slider.size = size;
  slider.layer = layer;
  Image& fill = AddImageObject(o, "Fill", {0, 0}, size, fillColor, layer + 1);
  fill.shape = Shape{.kind = ShapeKind::Capsule};
  slider.fill = &fill;
  return slider;
}

}  // namespace engine
