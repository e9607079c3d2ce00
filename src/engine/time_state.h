#pragma once
// Frame clocks: scaled game time, unscaled real time, and the fixed physics step.

#include <cstdint>

namespace engine {

struct TimeState {
  float timeScale = 1.0f;
  float deltaTime = 0.0f;          // scaled time since the previous frame (the fixed step inside physics callbacks)
  float unscaledDeltaTime = 0.0f;  // real time since the previous frame
  double time = 0.0;               // scaled time since start
  double unscaledTime = 0.0;       // real time since start
  float fixedDeltaTime = 0.02f;    // physics step, in scaled time
  int targetFrameRate = 60;
  std::uint64_t frameCount = 0;    // frames completed since start
  bool inFixedStep = false;
};

}  // namespace engine
