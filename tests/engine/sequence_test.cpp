/*
 * Checks when coroutine sequences resume, in which order, and how they are stopped. The behaviours
 * write to a log or a counter at each resume, the tests step the engine by whole frames, and what
 * was recorded is compared with the expected labels or frame numbers. Each test builds its own
 * engine, so no sequence or clock carries over.
 */
#include <gtest/gtest.h>

#include "engine_test_support.h"

using namespace enginetest;

namespace {

// A behaviour whose sequences note when they resume.
class Timed : public engine::Behaviour {
 public:
  std::vector<std::string> log;

  // The label is taken by value because the coroutine outlives the call that made it: a reference
  // to the caller's temporary would dangle by the time the wait ends.
  engine::Sequence After(double seconds, std::string label) {
    co_await engine::Wait(seconds);
    log.push_back(label);
  }
  engine::Sequence AfterReal(double seconds, std::string label) {
    co_await engine::WaitRealtime(seconds);
    log.push_back(label);
  }
  engine::Sequence Immediate() {
    log.push_back("before-wait");
    co_await engine::Wait(1);
    log.push_back("after-wait");
  }
  // Never finishes by itself, so a test can only end it by stopping it. The wait in each round
  // hands control back to the engine.
  engine::Sequence Ticker(std::string label, double every) {
    while (true) {
      co_await engine::Wait(every);
      log.push_back(label);
    }
  }
};

struct SequenceFixture : ::testing::Test {
  engine::Engine e;
  Timed* t = nullptr;
  void SetUp() override { t = &e.CreateObject("timed").AddComponent<Timed>(); }
  // Returns the 1-based count of frames run from this call until the label is in the log, or -1 at
  // the limit. A label logged earlier gives 1, since the log is searched whole.
  int FramesUntil(const std::string& label, int limit = 1000) {
    for (int i = 1; i <= limit; ++i) {
      e.Frame(kFrame);
      if (std::find(t->log.begin(), t->log.end(), label) != t->log.end()) return i;
    }
    return -1;
  }
};

}  // namespace

TEST_F(SequenceFixture, StartedSequenceRunsAtOnceUpToItsFirstWait) {
  t->StartSequence(t->Immediate());
  EXPECT_EQ(t->log, (std::vector<std::string>{"before-wait"}));
  EXPECT_EQ(FramesUntil("after-wait"), 60);
}

TEST_F(SequenceFixture, ScaledWaitsStandStillAtTimeScaleZeroAndRealWaitsRun) {
  t->StartSequence(t->After(0.5, "scaled"));
  t->StartSequence(t->AfterReal(0.5, "real"));
  e.time.timeScale = 0;
  // One real second passes, twice what either wait needs, so only the scaled one can still be
  // pending.
  RunFrames(e, 60);
  EXPECT_EQ(t->log, (std::vector<std::string>{"real"}));
  e.time.timeScale = 1;
  // The full 0.5 s is still owed, 30 frames at 1/60 s: the frozen second counted for nothing.
  EXPECT_EQ(FramesUntil("scaled"), 30);
}

TEST_F(SequenceFixture, SameFrameResumesGoByDueTimeThenByWaitOrder) {
  // All fall due in the same frame (the 6th at 1/60 s): 0.09 s, 0.085 s, then two at 0.09 s.
  t->StartSequence(t->After(0.09, "a-0.09"));
  t->StartSequence(t->After(0.085, "b-0.085"));
  t->StartSequence(t->After(0.09, "c-0.09"));
  // Five frames reach 0.083 s, just short of the earliest wait at 0.085 s.
  RunFrames(e, 5);
  ASSERT_TRUE(t->log.empty());
  e.Frame(kFrame);
  EXPECT_EQ(t->log, (std::vector<std::string>{"b-0.085", "a-0.09", "c-0.09"}));
}

TEST_F(SequenceFixture, StopOneAndStopAll) {
  const auto id = t->StartSequence(t->Ticker("x", 0.1));
  t->StartSequence(t->Ticker("y", 0.1));
  RunFrames(e, 6);
  EXPECT_EQ(t->log, (std::vector<std::string>{"x", "y"}));
  t->StopSequence(id);
  EXPECT_FALSE(t->IsSequenceRunning(id));
  t->log.clear();
  RunFrames(e, 6);
  EXPECT_EQ(t->log, (std::vector<std::string>{"y"}));
  t->StopAllSequences();
  t->log.clear();
  // Long enough for five more ticks of 0.1 s, had a ticker survived.
  RunFrames(e, 30);
  EXPECT_TRUE(t->log.empty());
  EXPECT_EQ(e.sequences().Count(), 0u);
}

namespace {
// Stops every sequence of its own behaviour from inside one of them.
class SelfStopper : public engine::Behaviour {
 public:
  int after = 0;
  engine::Sequence Run() {
    co_await engine::Wait(0.1);
    StopAllSequences();
    ++after;  // the running sequence finishes this step, then ends
    co_await engine::Wait(0.1);
    ++after;
  }
};
}  // namespace

TEST(Sequences, StoppingTheRunningSequenceFromInsideEndsItAtItsNextWait) {
  engine::Engine e;
  auto& s = e.CreateObject("s").AddComponent<SelfStopper>();
  s.StartSequence(s.Run());
  // Half a second outlasts both 0.1 s waits, so a sequence that went on after the stop would leave
  // the counter at 2.
  RunFrames(e, 30);
  EXPECT_EQ(s.after, 1);
  EXPECT_EQ(e.sequences().Count(), 0u);
}

TEST_F(SequenceFixture, WaitsAreFrameExactAtSixtyFramesPerSecond) {
  // Accumulated frame times must not push a 2 s wait to frame 121.
  t->StartSequence(t->Ticker("tick", 2.0));
  std::vector<int> frames;
  for (int i = 1; i <= 600; ++i) {
    const std::size_t n = t->log.size();
    e.Frame(kFrame);
    if (t->log.size() > n) frames.push_back(i);
  }
  EXPECT_EQ(frames, (std::vector<int>{120, 240, 360, 480, 600}));
}
