#pragma once
// Paces a fixed game step against a display that draws at its own rate (60, 90, 120 Hz or a
// slow phone's 30): every display frame adds the real time that went by, and one game step
// runs for each whole step of it.

namespace engine {

class FixedStepPacer {
 public:
  // At most this many steps catch up in one display frame; time beyond that is dropped, so a
  // stall (a hidden tab, a slow frame) is never played back as a burst, and a device too slow
  // for the game does a bounded amount of work per frame instead of falling further behind.
  static constexpr int kMaxStepsPerFrame = 4;

  // The number of steps of `step` seconds to run for a display frame `elapsed` real seconds after
  // the previous one.
  int StepsFor(double elapsed, double step);
  // Forgets the time carried over (the loop starts again).
  void Reset() { carried_ = 0; }

 private:
  double carried_ = 0;
};

}  // namespace engine
