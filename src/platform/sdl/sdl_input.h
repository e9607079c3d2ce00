#pragma once
// Maps SDL events to the engine's input: fingers (the left mouse button is finger 0) with
// phases, the mouse wheel, the arrow keys and WASD as raw axes, space, Escape, and typing into
// a focused field.
// Game controllers (hot-plugged through SDL's game controller API) add to the same input: the
// left stick and the d-pad steer, A and the right trigger fire, X, Y and B are the three skills,
// Start pauses and Back goes back.

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/input_state.h"

namespace engine {
class Engine;
}  // namespace engine

namespace platform {

class SdlInput {
 public:
  // The renderer's logical size: SDL hands finger positions over as fractions of it.
  SdlInput(int logicalWidth, int logicalHeight);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Before the frame's events.
  void BeginFrame(engine::InputState& input);
  // Returns true when the event was input.
  bool Handle(const SDL_Event& event, engine::Engine& engine);
  // After the events: publishes touches and axes, and starts or stops text input.
  void EndFrame(engine::Engine& engine);

  int FingersDown() const { return tracker_.FingersDown(); }
  int PadsConnected() const { return static_cast<int>(pads_.size()); }

  // A stick or trigger counts once it is pushed this far (of 1).
  static constexpr float kStickThreshold = 0.5f;

 private:
  struct Finger {
    SDL_TouchID touch;
    SDL_FingerID finger;
    int id;
    bool lifted;  // its id is free once the lift has been published
  };
  Finger* FindFinger(SDL_TouchID touch, SDL_FingerID finger);
  int FreeId() const;
  engine::Vec2 FingerPosition(const SDL_TouchFingerEvent& e) const;
  void SetKey(engine::Engine& engine, SDL_Scancode code, bool down, bool repeat);
  void ReleaseEverything();
  void HandlePad(const SDL_Event& event);
  void ClosePads();

  // What one controller holds.
  struct Pad {
    SDL_GameController* controller = nullptr;  // null for a controller we did not open
    bool buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
    float stickX = 0, stickY = 0, trigger = 0;
  };
  bool PadHeld(SDL_GameControllerButton b) const;
  std::map<SDL_JoystickID, Pad> pads_;
  bool padKeys_[static_cast<int>(engine::Key::Count)] = {};

  float logicalWidth_;
  float logicalHeight_;
  engine::TouchTracker tracker_;
  std::vector<Finger> fingers_;
  bool left_ = false, right_ = false, up_ = false, down_ = false;
  bool keys_[static_cast<int>(engine::Key::Count)] = {};
  bool textInput_ = false;
};

}  // namespace platform
