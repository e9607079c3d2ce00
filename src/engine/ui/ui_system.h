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

  // The d-pad moves a highlight between the buttons nothing covers, and the pad's A clicks the
  // highlighted one. A scene where the d-pad steers turns it off; every scene load turns it on.
  bool padNavigation = true;
  Button* Selected() const { return selected_.Get(); }
  // Forgets the pad's highlight and turns navigation back on (a new scene).
  void OnSceneLoad();
  // Ends editing the focused field (the Return key): its end-edit listener runs once.
  void EndEditing();
  // Told of every click a touch makes, before the button's own listeners run.
  std::function<void(Button&)> onClick;

 private:
  struct Press {
    int fingerId;
    Handle<Button> button;
  };
  void ProcessKeys(Engine& engine);
  void Navigate(const Engine& engine, Vec2 direction);
  static bool Reachable(const Engine& engine, const Button& b);

  std::vector<Press> presses_;
  Handle<InputField> focused_;
  Handle<Button> selected_;
};

}  // namespace engine
