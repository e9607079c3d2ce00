// The browser's pacing of game steps: 60 steps a second of real time on any display rate, even
// frames on a 60 Hz display, and no burst after a stall.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/fixed_step_pacer.h"

namespace {

constexpr double kStep = 1.0 / 60;

struct DisplayRun {
  int steps = 0;
  std::map<int, int> framesBySteps;  // how many display frames ran 0, 1, 2 … steps
};

// `seconds` of a display at `hz`, each frame seen up to `jitterMs` early or late (the moment the
// page's code reads the clock varies; the display itself keeps its rate).
DisplayRun Display(double hz, double seconds, double jitterMs) {
  engine::FixedStepPacer pacer;
  DisplayRun run;
  unsigned seed = 12345;
  double last = 0;
  const int frames = static_cast<int>(std::lround(hz * seconds));
  for (int i = 1; i <= frames; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double jitter = ((seed >> 16) % 2001 / 1000.0 - 1.0) * jitterMs / 1000.0;
    const double now = i / hz + jitter;
    const int n = pacer.StepsFor(now - last, kStep);
    last = now;
    run.steps += n;
    ++run.framesBySteps[n];
  }
  return run;
}

TEST(FixedStepPacer, RunsSixtyStepsASecondOnAnyDisplayRate) {
  const struct {
    double hz;
    int mostStepsInAFrame;
  } cases[] = {{30, 2}, {50, 2}, {60, 1}, {75, 1}, {90, 1}, {120, 1}, {144, 1}, {240, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hz);
    const DisplayRun run = Display(c.hz, 10, 1.0);
    EXPECT_NEAR(run.steps, 600, 1);
    EXPECT_EQ(run.framesBySteps.rbegin()->first, c.mostStepsInAFrame);
  }
}

TEST(FixedStepPacer, ASixtyHertzDisplayRunsOneStepEveryFrameDespiteJitter) {
  const DisplayRun run = Display(60, 10, 1.5);
  EXPECT_EQ(run.framesBySteps.size(), 1u);
  EXPECT_EQ(run.framesBySteps.begin()->first, 1);
}

TEST(FixedStepPacer, AStallCatchesUpAFewStepsAndCarriesNothingOn) {
  engine::FixedStepPacer pacer;
  EXPECT_EQ(pacer.StepsFor(kStep, kStep), 1);
  EXPECT_EQ(pacer.StepsFor(30.0, kStep), engine::FixedStepPacer::kMaxStepsPerFrame);
  // The next frames run at the normal rate: the 30 s are gone, not owed.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pacer.StepsFor(kStep, kStep), 1);
}

TEST(FixedStepPacer, AClockThatStandsStillOrGoesBackRunsNoStep) {
  engine::FixedStepPacer pacer;
  EXPECT_EQ(pacer.StepsFor(0, kStep), 0);
  EXPECT_EQ(pacer.StepsFor(-1.0, kStep), 0);
  EXPECT_EQ(pacer.StepsFor(kStep, kStep), 1);
}

}  // namespace
