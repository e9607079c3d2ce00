#pragma once
// A vertical scroll area in canvas space: a finger dragged inside it, the mouse wheel and the
// up and down keys move its content object, never past either end, and only the items that lie
// wholly inside the view are shown (the canvas has no clipping).

#include <functional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class ScrollView : public Behaviour {
 public:
  // The visible band, in the local y of the view's own object; `content` is its child.
  float viewTop = 0;
  float viewBottom = 0;
  float viewHalfWidth = 0;
  Handle<GameObject> content;
  float wheelStep = 120;  // canvas units per wheel notch
  float keySpeed = 1400;  // canvas units per second while an arrow key is held
  // Optional: a thumb along the view's right edge, as tall as the share of the list in view.
  Handle<GameObject> thumb;
  float settleSeconds = 0.25f;  // real time without movement before a scroll counts as settled

  // An item of the content: its top and bottom in the content's local y.
  void AddItem(GameObject& item, float top, float bottom);
  // The lowest item's bottom sets how far the content can move up.
  float MaxOffset() const;
  float Offset() const { return offset_; }
  // Moves the content up by `dy` (down when negative), within the ends.
  void ScrollBy(float dy);
  void ScrollTo(float offset);

  // Told once when a scroll settles: a drag has lifted, or the wheel and keys have rested.
  std::function<void(float offset)> onSettled;

  void OnEnable() override;
  void Update() override;

 private:
  struct Item {
    Handle<GameObject> object;
    float top, bottom;
  };
  void Apply();
  bool InsideView(Vec2 canvasPoint) const;
  std::vector<Item> items_;
  float offset_ = 0;
  int dragFinger_ = -1;
  float dragY_ = 0;
  bool moved_ = false;
  float still_ = 0;  // real seconds since the last movement
};

}  // namespace engine
