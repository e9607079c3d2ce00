/*
 * Steps the engine through fixed-length frames, testing for quit before each, so the frame that
 * asks to quit still counts.
 */
#include "engine/headless_driver.h"

#include "engine/engine.h"

namespace engine {

std::uint64_t HeadlessDriver::Run(Engine& engine, std::uint64_t frames,
                                  const std::function<void(Engine&, std::uint64_t)>& beforeFrame) {
  std::uint64_t i = 0;
  for (; i < frames && !engine.quitRequested; ++i) {
    if (beforeFrame) beforeFrame(engine, i);
    engine.Frame(kFrameTime);
  }
  return i;
}

}  // namespace engine
