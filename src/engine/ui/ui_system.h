#pragma once
// Routes touches to buttons: a press goes to the topmost active button under it, unless a widget
// that blocks presses lies above that button, and the button clicks when the same finger lifts
// over it. The touch list still reports the touch.

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Engine;
class Button;
class InputField;
class Widget;

class UiSystem {
 public:
  void ProcessInput(Engine& engine);
  // Screen pixel (origin bottom-left) to canvas units (origin centre, 1920 units high).
  static Vec2 ScreenToCanvas(Vec2 screen, int screenWidth, int screenHeight);
  static Vec2 CanvasToScreen(Vec2 canvas, int screenWidth, int screenHeight);
  // The topmost active, interactable button containing the canvas point and not under a blocker.
  static Button* ButtonAt(const Engine& engine, Vec2 canvasPoint);
  // All active widgets in drawing order (layer, then creation).
  static std::vector<Widget*> WidgetsInDrawOrder(const Engine& engine);

  InputField* FocusedField() const { return focused_.Get(); }
  // Ends editing the focused field (the Return key): its end-edit listener runs once.
  void EndEditing();
  // Told of every click a touch makes, before the button's own listeners run.
  std::function<void(Button&)> onClick;

 private:
  struct Press {
    int fingerId;
    Handle<Button> button;
  };
  std::vector<Press> presses_;
  Handle<InputField> focused_;
};

}  // namespace engine
