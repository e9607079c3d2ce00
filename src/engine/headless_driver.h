#pragma once
// Runs frames of a fixed frame time as fast as possible, with scripted input.

#include <cstdint>
#include <functional>

namespace engine {

class Engine;

struct HeadlessDriver {
  static constexpr double kFrameTime = 1.0 / 60.0;

  // Calls `beforeFrame(engine, frameIndex)` to set the input, then runs the frame.
  // Stops early when the game asks to quit. Returns the number of frames run.
  static std::uint64_t Run(Engine& engine, std::uint64_t frames,
                           const std::function<void(Engine&, std::uint64_t)>& beforeFrame = {});
};

}  // namespace engine
