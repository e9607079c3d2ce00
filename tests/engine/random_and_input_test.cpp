#include <gtest/gtest.h>

#include <set>

#include "engine/camera.h"
#include "engine/input_state.h"
#include "engine/random.h"

TEST(Random, IntegerDrawsNeverYieldTheUpperBound) {
  engine::Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) seen.insert(r.Range(-3, 3));
  // Comparing the whole set checks both ends: -3 must turn up and 3 must not. The fixed seed makes
  // the outcome repeatable.
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));
  // An empty range yields its lower bound.
  EXPECT_EQ(r.Range(4, 4), 4);
}

TEST(Random, FloatDrawsStayInsideTheClosedRange) {
  engine::Random r(7);
  for (int i = 0; i < 5000; ++i) {
    const float v = r.Range(-2.0f, 2.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 2.0f);
  }
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
  engine::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // Two seeds may agree on single draws, so one difference in a hundred is enough.
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Input, TouchPhasesFollowAFingerDownMoveAndUp) {
  engine::TouchTracker tracker;
  engine::InputState in;
  tracker.Down(0, {100, 200});
  tracker.Publish(in);
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Began);
  // Each Publish moves the phase on, so publishing again without an event turns Began into
  // Stationary.
  tracker.Publish(in);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Stationary);
  tracker.Move(0, {110, 200});
  tracker.Publish(in);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Moved);
  tracker.Up(0);
  tracker.Publish(in);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Ended);
  // Ended is published once, then the touch is dropped.
  tracker.Publish(in);
  EXPECT_EQ(in.TouchCount(), 0);
}

TEST(Input, AFingerLiftedInTheFrameItCameDownInBeginsThenEnds) {
  engine::TouchTracker tracker;
  engine::InputState in;
  tracker.Down(0, {100, 200});
  tracker.Move(0, {104, 200});
  tracker.Up(0);
  tracker.Publish(in);
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(0).position.x, 104);
  tracker.Publish(in);
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Ended);
  tracker.Publish(in);
  EXPECT_EQ(in.TouchCount(), 0);
}

TEST(Camera, ScreenCornersMapToTheVisibleArea) {
  engine::Camera cam;
  const engine::Vec3 topRight = cam.ScreenToWorldPoint({1080, 1920}, 1080, 1920);
  // The default view reaches 10 units up from the centre, and the width follows the screen's
  // shape: 10 * 1080 / 1920 = 5.625.
  EXPECT_NEAR(topRight.x, 5.625f, 1e-5);
  EXPECT_NEAR(topRight.y, 10.0f, 1e-5);
  const engine::Vec3 centre = cam.ScreenToWorldPoint({540, 960}, 1080, 1920);
  EXPECT_NEAR(centre.x, 0.0f, 1e-5);
  EXPECT_NEAR(centre.y, 0.0f, 1e-5);
  const engine::Vec2 back = cam.WorldToScreenPoint({5.625f, 10}, 1080, 1920);
  EXPECT_NEAR(back.x, 1080, 1e-3);
  EXPECT_NEAR(back.y, 1920, 1e-3);
}
