#pragma once
// User-interface widgets in canvas space. A widget object's position is in canvas units
// (the 1080 x 1920 reference canvas, origin at its centre, y up), its size in the same units.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/input_state.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

class Widget : public Component {
 public:
  Vec2 size{100, 100};
  int layer = 0;  // drawn and hit-tested above lower layers; creation order within a layer
  // A modal backdrop: presses on it never reach the widgets beneath it.
  bool blocksPresses = false;
  // Rectangle centre in canvas units (the object's world position).
  Vec2 CanvasCenter() const;
  bool Contains(Vec2 canvasPoint) const;
};

enum class TextAlign { Left, Center, Right };

class Label : public Widget {
 public:
  Label() = default;
  explicit Label(std::string t) : text(std::move(t)) {}
  std::string text;
  float fontSize = 48;
  Color color{255, 255, 255, 255};
  TextAlign align = TextAlign::Center;
  bool bold = false;
  // A paragraph: breaks into lines at the box width. Any other label keeps to its "\n" lines
  // and is drawn smaller when a line would not fit (see text_fit.h).
  bool wrap = false;
  // Assigned in place, so a text set every frame reuses its buffer.
  void SetText(std::string_view t) { text.assign(t); }
};

class Image : public Widget {
 public:
  Shape shape{.kind = ShapeKind::RoundedBox};
  Color color{255, 255, 255, 255};
  float fillAmount = 1.0f;  // horizontal fill from the left, 0..1 (slider fills)
};

class Button : public Widget {
 public:
  Color normalColor{255, 255, 255, 255};
  Color pressedColor{200, 200, 200, 255};
  Shape shape{.kind = ShapeKind::RoundedBox};
  bool interactable = true;
  bool pressed = false;  // a finger went down on it and is still over it
  // A key (or pad button) that clicks it while nothing covers it; Key::Count for none.
  Key hotkey = Key::Count;

  void AddListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
  void Click() {
    // Copy: a listener may add listeners or destroy the button's scene.
    auto listeners = onClick;
    for (auto& f : listeners) f();
  }
  std::vector<std::function<void()>> onClick;
};

class Slider : public Widget {
 public:
  float maxValue = 1;
  float value = 0;
  Image* fill = nullptr;  // the fill image; its fillAmount follows value / maxValue
  Color backgroundColor{40, 40, 40, 200};
};

class InputField : public Widget {
 public:
  std::string text;
  std::string placeholder;
  int characterLimit = 32;
  bool digitsOnly = false;  // for amounts: anything but 0-9 is dropped as it is typed
  bool focused = false;
  float fontSize = 40;
  std::function<void(const std::string&)> onEndEdit;
  // Keeps printable text within the limit.
  void Append(const std::string& typed);
  void Backspace();
};

}  // namespace engine
