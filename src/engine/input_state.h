#pragma once
// Backend-independent input: touches in screen pixels, raw axes and held keys.

#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // screen pixels, origin bottom-left, y up
  TouchPhase phase = TouchPhase::Began;
};

// Space fires, Escape goes back, F11 toggles fullscreen, F12 saves a screenshot; 1, 2, 3 are the
// skills, and P and 1, 2, 4 pause and pace a replay. The pad's buttons arrive as keys too (its A
// also as Space). FocusLost is "pressed" in the frame the window loses focus or is minimised.
enum class Key {
  Space, Escape, F11, Alpha1, Alpha2, Alpha3, Alpha4, F12, P,
  PadA, PadSkillX, PadSkillY, PadSkillB, PadStart, PadUp, PadDown, PadLeft, PadRight,
  FocusLost, Count
};

struct InputState {
  std::vector<Touch> touches;  // in the order the fingers went down
  float horizontal = 0;        // raw axis: -1, 0 or 1
  float vertical = 0;
  float scrollWheel = 0;       // mouse wheel notches this frame, positive away from the user
  bool keys[static_cast<int>(Key::Count)] = {};
  bool keysDown[static_cast<int>(Key::Count)] = {};  // pressed this frame
  int screenWidth = 1080;
  int screenHeight = 1920;

  int TouchCount() const { return static_cast<int>(touches.size()); }
  const Touch& GetTouch(int i) const { return touches[static_cast<std::size_t>(i)]; }
  bool GetKey(Key k) const { return keys[static_cast<int>(k)]; }
  bool GetKeyDown(Key k) const { return keysDown[static_cast<int>(k)]; }
  float GetAxisRaw(const std::string& axis) const {
    if (axis == "Horizontal") return horizontal;
    if (axis == "Vertical") return vertical;
    return 0;
  }
};

// Turns "finger is down at p" samples into touches with phases, as a phone reports them.
class TouchTracker {
 public:
  void Down(int fingerId, Vec2 position);
  void Move(int fingerId, Vec2 position);
  // A finger that lifts in the frame it came down in is still a tap: it is published as Began
  // and ends in the next frame.
  void Up(int fingerId);
  void Cancel(int fingerId);
  // Writes the current touches into `input` and then ages them: Began/Moved become
  // Stationary (or Ended, for a lift that waited), Ended/Canceled are dropped on the next call.
  void Publish(InputState& input);
  int FingersDown() const;

 private:
  struct Finger {
    int id;
    Vec2 pos;
    TouchPhase phase;
    bool liftsNext = false;
  };
  std::vector<Finger> fingers_;
};

}  // namespace engine
