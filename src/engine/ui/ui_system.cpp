/*
 * Maps screen points to the canvas, finds the widgets under them and turns touches, hotkeys and
 * pad moves into button clicks. ProcessInput handles keys first, then each touch: a press is
 * remembered per finger from Began until it ends or is cancelled, and clicks only on release. Hit
 * tests walk the draw order backwards, so what is drawn last is hit first. Presses, focus and pad
 * selection are held as handles, which are looked up again before use because a click can destroy
 * widgets.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/engine.h"
#include "engine/ui/widgets.h"

namespace engine {

constexpr float kCanvasHeight = 1920.0f;

// Both axes use the height's scale, so the canvas is always 1920 tall, with its origin at the
// screen's centre, and its width varies with the window. On a 540 by 960 screen the scale is 2,
// and the point (540, 960) becomes (540, 960) on the canvas.
Vec2 UiSystem::ScreenToCanvas(Vec2 screen, int screenWidth, int screenHeight) {
  const float scale = kCanvasHeight / static_cast<float>(screenHeight);
  return {(screen.x - screenWidth * 0.5f) * scale, (screen.y - screenHeight * 0.5f) * scale};
}

Vec2 UiSystem::CanvasToScreen(Vec2 canvas, int screenWidth, int screenHeight) {
  const float scale = static_cast<float>(screenHeight) / kCanvasHeight;
  return {canvas.x * scale + screenWidth * 0.5f, canvas.y * scale + screenHeight * 0.5f};
}

std::vector<Widget*> UiSystem::WidgetsInDrawOrder(const Engine& engine) {
  std::vector<Widget*> out;
  for (GameObject* o : engine.Objects()) {
    if (!o->hasWidgets() || !o->ActiveInHierarchy()) continue;
    for (const auto& c : o->Components())
      if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->enabled) out.push_back(w);
  }
  // The stable sort keeps object and component order within a layer, so widgets sharing a layer
  // are drawn and hit in a fixed order.
  std::stable_sort(out.begin(), out.end(), [](const Widget* a, const Widget* b) { return a->layer < b->layer; });
  return out;
}

namespace {

// The topmost widget of type T under the point that `takes`, looking no deeper than a widget that
// blocks presses.
template <class T, class Takes>
T* TopmostAt(const Engine& engine, Vec2 canvasPoint, Takes takes) {
  const auto widgets = UiSystem::WidgetsInDrawOrder(engine);
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
    if (!(*it)->Contains(canvasPoint)) continue;
    // A widget that is refused, such as a button that is not interactable, lets the search go on
    // below it unless it blocks presses.
    if (auto* t = dynamic_cast<T*>(*it); t && takes(*t)) return t;
    if ((*it)->blocksPresses) return nullptr;
  }
  return nullptr;
}

}  // namespace

Button* UiSystem::ButtonAt(const Engine& engine, Vec2 canvasPoint) {
  return TopmostAt<Button>(engine, canvasPoint, [](const Button& b) { return b.interactable; });
}

void UiSystem::EndEditing() {
  InputField* field = focused_.Get();
  // Focus is dropped before the callback runs, so an EndEditing call made from inside onEndEdit
  // finds no field and returns.
  focused_.Reset();
  if (!field) return;
  field->focused = false;
  if (field->onEndEdit) field->onEndEdit(field->text);
}

void UiSystem::OnSceneLoad() {
  // Pad navigation is switched back on for each scene, and with the selection gone the first pad
  // move picks a starting button again.
  padNavigation = true;
  selected_.Reset();
}

// Active, interactable and the topmost button at its own centre (an overlay covers what is under it).
bool UiSystem::Reachable(const Engine& engine, const Button& b) {
  return b.interactable && b.gameObject().ActiveInHierarchy() && ButtonAt(engine, b.CanvasCenter()) == &b;
}

void UiSystem::Navigate(const Engine& engine, Vec2 direction) {
  std::vector<Button*> buttons;
  // Buttons without listeners are left out, so the selection cannot move onto one that does
  // nothing.
  for (Widget* w : WidgetsInDrawOrder(engine))
    if (auto* b = dynamic_cast<Button*>(w); b && !b->onClick.empty() && Reachable(engine, *b)) buttons.push_back(b);
  if (buttons.empty()) return;
  Button* current = selected_.Get();
  if (!current || !Reachable(engine, *current)) {
    // The first press picks the top-left button.
    Button* first = *std::min_element(buttons.begin(), buttons.end(), [](const Button* a, const Button* b) {
      const Vec2 pa = a->CanvasCenter(), pb = b->CanvasCenter();
      // Canvas y points up, so the larger y is the higher button; x decides only between equal
      // heights.
      return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    selected_ = GameObject::HandleOf(first);
    return;
  }
  // The nearest button that lies that way, straying sideways costing double.
  const Vec2 from = current->CanvasCenter();
  Button* best = nullptr;
  float bestScore = 0;
  for (Button* b : buttons) {
    if (b == current) continue;
    const Vec2 d{b->CanvasCenter().x - from.x, b->CanvasCenter().y - from.y};
    const float along = d.x * direction.x + d.y * direction.y;
    // Buttons behind the current one, or less than about a canvas unit ahead, do not count as
    // lying that way.
    if (along <= 1) continue;
    const float across = std::abs(d.x * direction.y - d.y * direction.x);
    // Moving right, a button at (200, 0) from here scores 200 and beats one at (100, 80), which
    // scores 100 + 2 * 80 = 260.
    const float score = along + 2 * across;
    if (!best || score < bestScore) {
      best = b;
      bestScore = score;
    }
  }
  if (best) selected_ = GameObject::HandleOf(best);
}

void UiSystem::ProcessKeys(Engine& engine) {
  const InputState& in = engine.input;
  // Keys act only on the frame they go down.
  if (std::none_of(std::begin(in.keysDown), std::end(in.keysDown), [](bool down) { return down; })) return;
  std::vector<Handle<Button>> clicks;
  for (Widget* w : WidgetsInDrawOrder(engine))
    if (auto* b = dynamic_cast<Button*>(w); b && b->hotkey != Key::Count && in.GetKeyDown(b->hotkey) && Reachable(engine, *b))
      clicks.push_back(GameObject::HandleOf(b));
  if (padNavigation) {
    constexpr struct {
      Key key;
      Vec2 direction;
    } kMoves[] = {{Key::PadUp, {0, 1}}, {Key::PadDown, {0, -1}}, {Key::PadLeft, {-1, 0}}, {Key::PadRight, {1, 0}}};
    for (const auto& m : kMoves)
      if (in.GetKeyDown(m.key)) Navigate(engine, m.direction);
    // Runs after the moves, so a direction and PadA on the same frame click the newly selected
    // button.
    if (in.GetKeyDown(Key::PadA))
      if (Button* b = selected_.Get(); b && Reachable(engine, *b)) clicks.push_back(selected_);
  }
  // Clicks may destroy buttons (a scene change): each is looked up again.
  for (const Handle<Button>& h : clicks)
    if (Button* b = h.Get()) b->Click();
}

void UiSystem::ProcessInput(Engine& engine) {
  ProcessKeys(engine);
  const InputState& in = engine.input;
  for (const Touch& t : in.touches) {
    const Vec2 p = ScreenToCanvas(t.position, in.screenWidth, in.screenHeight);
    auto press = std::find_if(presses_.begin(), presses_.end(), [&](const Press& pr) { return pr.fingerId == t.fingerId; });
    switch (t.phase) {
      case TouchPhase::Began: {
        // Drops a press left over from this finger, so each finger has at most one entry.
        if (press != presses_.end()) presses_.erase(press);
        Button* b = ButtonAt(engine, p);
        if (b) {
          b->pressed = true;
          presses_.push_back({t.fingerId, GameObject::HandleOf(b)});
        }
        // Focus follows taps on input fields; a tap elsewhere ends editing.
        InputField* field = TopmostAt<InputField>(engine, p, [](const InputField&) { return true; });
        // A tap on the field already focused keeps the edit going without calling onEndEdit.
        if (focused_.Get() != field) EndEditing();
        focused_ = field ? GameObject::HandleOf(field) : Handle<InputField>{};
        if (field) field->focused = true;
        break;
      }
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // Sliding off the button releases its pressed look, and sliding back restores it; the
        // press itself is kept.
        if (press != presses_.end())
          if (Button* b = press->button.Get()) b->pressed = b->Contains(p);
        break;
      case TouchPhase::Ended:
        if (press != presses_.end()) {
          // The handle is copied and the entry erased before any callback runs, since erasing
          // invalidates `press`.
          Handle<Button> h = press->button;
          presses_.erase(press);
          if (Button* b = h.Get()) {
            b->pressed = false;
            // Lifting the finger outside the button cancels the click, as does a button disabled
            // or hidden during the press.
            if (b->interactable && b->Contains(p) && b->gameObject().ActiveInHierarchy()) {
              // The general callback comes before Click, whose listeners may destroy the button.
              if (onClick) onClick(*b);
              b->Click();
            }
          }
        }
        break;
      case TouchPhase::Canceled:
        if (press != presses_.end()) {
          if (Button* b = press->button.Get()) b->pressed = false;
          presses_.erase(press);
        }
        break;
    }
  }
}

}  // namespace engine
