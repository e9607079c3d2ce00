#pragma once
// Paces a replay in a window: the recorded frames at 1x, 2x or 4x, paused, or stopped; at the
// end (or on Escape) the run ends. Only these keys are read: the battle gets the recorded input.

#include "engine/replay_recorder.h"

namespace app {

class ReplayPacer {
 public:
  explicit ReplayPacer(engine::ReplayPlayer& player) : player_(player) {}
  // One real frame: reads the keys the window delivered, then runs 0, 1, 2 or 4 recorded frames.
  void Tick(engine::Engine& engine);
  bool Paused() const { return paused_; }
  int Speed() const { return speed_; }

 private:
  engine::ReplayPlayer& player_;
  bool paused_ = false;
  int speed_ = 1;
};

}  // namespace app
