#include "engine/input_state.h"

#include <algorithm>

namespace engine {

void TouchTracker::Down(int fingerId, Vec2 position) {
  for (auto& f : fingers_) {
    if (f.id == fingerId) {
      f.pos = position;
      f.phase = TouchPhase::Began;
      f.liftsNext = false;
      return;
    }
  }
  fingers_.push_back({fingerId, position, TouchPhase::Began});
}

void TouchTracker::Move(int fingerId, Vec2 position) {
  for (auto& f : fingers_) {
    if (f.id == fingerId && f.phase != TouchPhase::Ended && f.phase != TouchPhase::Canceled) {
      if (!(f.pos == position)) {
        f.pos = position;
        // A finger that lands and moves before Publish stays Began, so the reader still sees the
        // touch start, at its newest position.
        if (f.phase != TouchPhase::Began) f.phase = TouchPhase::Moved;
      }
    }
  }
}

void TouchTracker::Up(int fingerId) {
  for (auto& f : fingers_) {
    if (f.id != fingerId) continue;
    if (f.phase == TouchPhase::Began) {
      f.liftsNext = true;
    } else {
      f.phase = TouchPhase::Ended;
    }
  }
}

void TouchTracker::Cancel(int fingerId) {
  for (auto& f : fingers_)
    if (f.id == fingerId) f.phase = TouchPhase::Canceled;
}

void TouchTracker::Publish(InputState& input) {
  input.touches.clear();
  for (const auto& f : fingers_) input.touches.push_back({f.id, f.pos, f.phase});
  std::erase_if(fingers_, [](const Finger& f) {
    return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
  });
  for (auto& f : fingers_) f.phase = f.liftsNext ? TouchPhase::Ended : TouchPhase::Stationary;
}

int TouchTracker::FingersDown() const {
  return static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(), [](const Finger& f) {
    return f.phase != TouchPhase::Ended && f.phase != TouchPhase::Canceled;
  }));
}

}  // namespace engine
