#pragma once
// Maps SDL events to the engine's input: fingers (the left mouse button is finger 0) with
// phases, the mouse wheel, the arrow keys and WASD as raw axes, space, Escape, and typing into
// a focused field.

#include <SDL.h>

#include <vector>

#include "engine/input_state.h"

namespace engine {

class Engine;

class SdlInput {
 public:
  // The renderer's logical size: SDL hands finger positions over as fractions of it.
  SdlInput(int logicalWidth, int logicalHeight);

  // Before the frame's events.
  void BeginFrame(InputState& input);
  // Returns true when the event was input.
  bool Handle(const SDL_Event& event, Engine& engine);
  // After the events: publishes touches and axes, and starts or stops text input.
  void EndFrame(Engine& engine);

  int FingersDown() const { return tracker_.FingersDown(); }

 private:
  struct Finger {
    SDL_TouchID touch;
    SDL_FingerID finger;
    int id;
    bool lifted;  // its id is free once the lift has been published
  };
  Finger* FindFinger(SDL_TouchID touch, SDL_FingerID finger);
  int FreeId() const;
  Vec2 FingerPosition(const SDL_TouchFingerEvent& e) const;
  void SetKey(Engine& engine, SDL_Scancode code, bool down, bool repeat);
  void ReleaseEverything();

  float logicalWidth_;
  float logicalHeight_;
  TouchTracker tracker_;
  std::vector<Finger> fingers_;
  bool left_ = false, right_ = false, up_ = false, down_ = false;
  bool keys_[static_cast<int>(Key::Count)] = {};
  bool textInput_ = false;
};

}  // namespace engine
