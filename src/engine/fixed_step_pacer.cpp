#include "engine/fixed_step_pacer.h"

#include <algorithm>

namespace engine {

namespace {
// Display frames come a little early or late; a step that is due within this share of a step
// runs now and the difference is carried, so a 60 Hz display does not alternate between zero and
// two steps a frame.
constexpr double kEarlyShare = 0.125;
}  // namespace

int FixedStepPacer::StepsFor(double elapsed, double step) {
  if (step <= 0) return 0;
  carried_ = std::min(carried_ + std::max(elapsed, 0.0), kMaxStepsPerFrame * step);
  int steps = 0;
  while (steps < kMaxStepsPerFrame && carried_ >= step * (1 - kEarlyShare)) {
    carried_ -= step;
    ++steps;
  }
  return steps;
}

}  // namespace engine
