/*
 * Scrolls a list by moving its content object to one clamped offset. Update turns touches, wheel
 * and keys into ScrollBy calls, which end in ScrollTo; a real change there is marked for the
 * settle report and passed to Apply. Apply places the content, switches items on or off and fits
 * the thumb.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace engine {

void ScrollView::AddItem(GameObject& item, float top, float bottom) {
  items_.push_back({item.GetHandle(), top, bottom});
  Apply();
}

float ScrollView::MaxOffset() const {
  // Starting from the view's bottom keeps the result at zero for a short list, so the clamp in
  // ScrollTo has a valid range. With the bottom at -600 and the lowest item ending at -1000, the
  // result is 400.
  float lowest = viewBottom;
  for (const Item& i : items_) lowest = std::min(lowest, i.bottom);
  return viewBottom - lowest;
}

void ScrollView::ScrollTo(float offset) {
  const float clamped = std::clamp(offset, 0.0f, MaxOffset());
  if (clamped == offset_) return;
  moved_ = true;
  offset_ = clamped;
  Apply();
}

void ScrollView::ScrollBy(float dy) { ScrollTo(offset_ + dy); }

// A page opened again starts where it was left, but with a fresh finger.
void ScrollView::OnEnable() {
  dragFinger_ = -1;
  Apply();
}

bool ScrollView::InsideView(Vec2 canvasPoint) const {
  const Vec3 at = gameObject().Position();
  return std::abs(canvasPoint.x - at.x) <= viewHalfWidth && canvasPoint.y <= at.y + viewTop &&
         canvasPoint.y >= at.y + viewBottom;
}

void ScrollView::Update() {
  const InputState& in = engine().input;
  const bool wasDragging = dragFinger_ >= 0;
  bool dragging = false;
  for (const Touch& t : in.touches) {
    const Vec2 p = UiSystem::ScreenToCanvas(t.position, in.screenWidth, in.screenHeight);
    if (t.phase == TouchPhase::Began && dragFinger_ < 0 && InsideView(p)) {
      dragFinger_ = t.fingerId;
      dragY_ = p.y;
    }
    if (t.fingerId != dragFinger_) continue;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      dragFinger_ = -1;
      continue;
    }
    dragging = true;
    // The content follows the finger: dragging up shows what lies below.
    ScrollBy(p.y - dragY_);
    // Follows the finger even when the scroll was clamped, so turning back at an end moves the
    // content at once.
    dragY_ = p.y;
  }
  // A finger missing from this frame's touches also ends the drag; otherwise no new drag could
  // begin.
  if (!dragging) dragFinger_ = -1;
  // The wheel turned away from the user and the up key both show what lies above.
  ScrollBy(-in.scrollWheel * wheelStep - in.vertical * keySpeed * engine().time.unscaledDeltaTime);
  const bool wheelOrKeys = in.scrollWheel != 0 || in.vertical != 0;
  still_ = wheelOrKeys ? 0 : still_ + engine().time.unscaledDeltaTime;
  // A lifted drag settles at once, while wheel and keys must first rest for settleSeconds.
  const bool settled = !dragging && !wheelOrKeys && (wasDragging || still_ >= settleSeconds);
  if (settled && moved_) {
    moved_ = false;
    if (onSettled) onSettled(offset_);
  }
}

void ScrollView::Apply() {
  GameObject* c = content.Get();
  if (!c) return;
  c->SetLocalPosition({0, offset_});
  for (const Item& i : items_)
    if (GameObject* o = i.object.Get()) o->SetActive(i.top + offset_ <= viewTop && i.bottom + offset_ >= viewBottom);
  if (GameObject* t = thumb.Get()) {
    auto* image = t->GetComponent<Image>();
    const float view = viewTop - viewBottom;
    const float max = MaxOffset();
    // A view of 1200 with 400 more to scroll gives a thumb of 900; the remaining 300 is its
    // travel.
    const float height = view * view / (view + max);
    t->SetActive(max > 0);
    if (image) image->size.y = height;
    const float share = max > 0 ? offset_ / max : 0;
    t->SetLocalPosition({t->localPosition().x, viewTop - height / 2 - share * (view - height)});
  }
}

}  // namespace engine
