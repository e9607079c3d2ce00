/*
 * Checks how physics steps turn overlaps into Enter and Stay callbacks, and how bodies, colliders
 * and scaled time affect them. The fixture places two recorded bodies apart, then each test moves,
 * disables or destroys one, runs steps and counts log lines. Frames of 0.02 s keep one frame equal
 * to one step, so the expected counts can be read straight from the number of steps. The last two
 * tests build their own engine because they need other shapes or another frame length.
 */
#include <gtest/gtest.h>

#include "engine_test_support.h"

using namespace enginetest;
using engine::Vec2;

namespace {
int Count(const std::vector<std::string>& log, const std::string& s) {
  return static_cast<int>(std::count(log.begin(), log.end(), s));
}

// The bodies start 5 units apart and do not touch. The log is cleared after setup so that the
// Awake lines do not reach the tests.
struct PhysicsFixture : ::testing::Test {
  engine::Engine e;
  std::vector<std::string> log;
  engine::GameObject* a = nullptr;
  engine::GameObject* b = nullptr;
  void SetUp() override {
    a = &MakeBody(e, "a", {0, 0});
    a->AddComponent<Recorder>(&log, "a");
    b = &MakeBody(e, "b", {5, 0});
    b->AddComponent<Recorder>(&log, "b");
    log.clear();
  }
  // Runs whole physics steps: at 50 frames per second each frame is exactly one step.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) e.Frame(0.02);
  }
};
}  // namespace

TEST_F(PhysicsFixture, EntryFiresOnceAndOverlapOnEveryStep) {
  Steps(1);
  EXPECT_EQ(Count(log, "a:Enter(b)"), 0);
  b->SetPosition(Vec2{0.5f, 0});  // a teleport by code reaches Box2D before the next step
  Steps(3);
  EXPECT_EQ(Count(log, "a:Enter(b)"), 1);
  EXPECT_EQ(Count(log, "b:Enter(a)"), 1);
  // The step that reports the entry also reports the overlap, so three steps give one Enter and
  // three Stays.
  EXPECT_EQ(Count(log, "a:Stay(b)"), 3);
  EXPECT_EQ(Count(log, "b:Stay(a)"), 3);
  // The step run while the bodies are apart is what ends the contact. Two teleports with no step
  // between them would leave physics unaware that they had parted.
  b->SetPosition(Vec2{5, 0});
  Steps(1);
  b->SetPosition(Vec2{0.5f, 0});
  Steps(1);
  EXPECT_EQ(Count(log, "a:Enter(b)"), 2) << "leaving and coming back is a new entry";
}

TEST_F(PhysicsFixture, ASwitchedOffColliderEndsItsContactsAndReentersWhenSwitchedOn) {
  b->SetPosition(Vec2{0.5f, 0});
  Steps(2);
  ASSERT_EQ(Count(log, "a:Enter(b)"), 1);
  b->GetComponent<engine::Collider>()->SetEnabled(false);
  log.clear();
  Steps(2);
  EXPECT_TRUE(log.empty() || Count(log, "a:Stay(b)") == 0) << ::testing::PrintToString(log);
  b->GetComponent<engine::Collider>()->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(Count(log, "a:Enter(b)"), 1);
}

TEST_F(PhysicsFixture, ContactsNeverReachInactiveOrDestroyedObjects) {
  b->SetPosition(Vec2{0.5f, 0});
  // Switched off before any step runs, so the overlap set on the line above never becomes a
  // contact.
  b->SetActive(false);
  Steps(3);
  EXPECT_EQ(Count(log, "a:Enter(b)"), 0);
  // The handle turns false once the object is gone, which makes it the way to check after Destroy;
  // the plain pointer b must not be used from then on.
  auto gone = b->GetHandle();
  e.Destroy(*b);
  Steps(1);
  ASSERT_FALSE(gone);
  Steps(3);
  EXPECT_EQ(Count(log, "a:Enter(b)"), 0);
}

TEST_F(PhysicsFixture, AnObjectBeingDestroyedStillMeetsWhatItTouchesInThatFrame) {
  // A bubble hit twice in one step sees both hits, though the first one destroys it.
  engine::GameObject& c = MakeBody(e, "c", {0.3f, 0});
  c.AddComponent<Recorder>(&log, "c");
  auto& rec = *a->GetComponent<Recorder>();
  rec.onUpdate = nullptr;
  // Destroys its object from inside the contact callback, while the other contact of the same step
  // may still be waiting for delivery.
  struct DestroyOnHit : engine::Behaviour {
    void OnTriggerEnter(engine::Collider&) override { engine().Destroy(gameObject()); }
  };
  a->AddComponent<DestroyOnHit>();
  b->SetPosition(Vec2{-0.3f, 0});
  Steps(1);
  EXPECT_EQ(Count(log, "a:Enter(b)"), 1);
  EXPECT_EQ(Count(log, "a:Enter(c)"), 1);
  Steps(1);
  // The first step gave one Enter and one Stay. The total is still 2 after another step because
  // the destroyed object hears nothing more.
  EXPECT_EQ(Count(log, "a:Enter(b)") + Count(log, "a:Stay(b)"), 2);
  EXPECT_EQ(e.Find("a"), nullptr);
}

TEST_F(PhysicsFixture, AVelocityIsKeptBetweenContactsAndCopiedBack) {
  a->GetComponent<engine::Rigidbody>()->SetVelocity({3, -1});
  b->SetPosition(Vec2{0.2f, 0});  // overlapping sensors do not push each other
  // 50 steps of 0.02 s make one second, so the distance moved equals the velocity.
  Steps(50);
  EXPECT_NEAR(a->Position().x, 3.0f, 1e-3);
  EXPECT_NEAR(a->Position().y, -1.0f, 1e-3);
  EXPECT_NEAR(b->Position().x, 0.2f, 1e-6);
}

TEST_F(PhysicsFixture, NoPhysicsStepRunsWhileTheTimeScaleIsZero) {
  a->GetComponent<engine::Rigidbody>()->SetVelocity({3, 0});
  e.time.timeScale = 0;
  Steps(10);
  EXPECT_EQ(Count(log, "a:FixedUpdate"), 0);
  EXPECT_EQ(a->Position().x, 0.0f);
}

TEST(Physics, RotatedBoxesCollideByTheirTurnedShape) {
  engine::Engine e;
  std::vector<std::string> log;
  engine::GameObject& bar = e.CreateObject("bar");
  // Lying level, the long side runs along x and misses the dot at y = 1.5. Turned by 90 degrees it
  // runs along y and reaches the dot, though neither centre has moved.
  bar.AddComponent<engine::Collider>(engine::ColliderShape::Box, Vec2{4, 0.2f});
  bar.AddComponent<Recorder>(&log, "bar");
  engine::GameObject& dot = MakeBody(e, "dot", {0, 1.5f}, 0.1f);
  e.Frame(0.02);
  EXPECT_EQ(Count(log, "bar:Enter(dot)"), 0);
  bar.SetLocalEuler({0, 0, 90});
  e.Frame(0.02);
  EXPECT_EQ(Count(log, "bar:Enter(dot)"), 1);
  (void)dot;
}

TEST(Physics, StepsFollowScaledTime) {
  engine::Engine e;
  std::vector<std::string> log;
  e.CreateObject("r").AddComponent<Recorder>(&log, "r");
  RunFrames(e, 60);  // one second at 60 frames per second: 50 steps of 0.02 s
  EXPECT_EQ(Count(log, "r:FixedUpdate"), 50);
}
