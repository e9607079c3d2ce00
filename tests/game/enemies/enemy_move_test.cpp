/*
 * Checks how bubbles move by placing tagged edge probes on them and reading the body's velocity
 * after the contact. Bubbles start out rising with a random sideways speed; side edges redraw the
 * sideways part, the top edge makes them fall, and the bottom edge moves them back to the height
 * of a spawn marker. Random outcomes are gathered in sets over many bubbles and compared with the
 * full list of allowed values.
 */
#include <set>

#include "bubble_test_support.h"
#include "game/enemies/enemy_move.h"
#include "game/state/tags.h"

namespace bubbletest {
namespace {

// Looked up by exact float equality, so these must be the very values the movement assigns.
const std::set<float> kRight{0.8f, 1.2f, 1.6f};
const std::set<float> kLeft{-0.8f, -1.2f, -1.6f};

class EnemyMoveTest : public BubbleTest {
 protected:
  void SetUp() override {
    BubbleTest::SetUp();
    // The height 7 and depth 0.25 are what a bubble returning from the bottom edge must take over.
    marker = &engine.CreateObject("spawnPos1");
    marker->SetPosition({0, 7, 0.25f});
  }
  // A bubble that has started, and its movement.
  EnemyMove& Bubble(engine::Vec2 at) {
    engine::GameObject& o = engine.Spawn(BubbleTemplate(BubbleColour::Green, 1, marker->GetHandle()), at);
    Frames(1);
    return *o.GetComponent<EnemyMove>();
  }
  static engine::Vec2 Velocity(EnemyMove& m) { return m.gameObject().GetComponent<engine::Rigidbody>()->velocity; }
  // An edge trigger around the bubble's position, then the contact.
  void Touch(EnemyMove& m, std::string_view tag) { HitAndRemove(m.gameObject(), tag); }

  engine::GameObject* marker = nullptr;
};

TEST_F(EnemyMoveTest, RisesWithASidewaysSpeedThatIsNeverZero) {
  std::set<float> seen;
  for (int i = 0; i < 60; ++i) {
    // Bubbles stand 20 apart so that they do not touch each other.
    EnemyMove& m = Bubble({20.0f * i, 0});
    EXPECT_FLOAT_EQ(Velocity(m).y, 5);
    seen.insert(Velocity(m).x);
  }
  // Comparing whole sets proves both that all six speeds occur and that nothing else does, zero
  // included.
  std::set<float> all = kLeft;
  all.insert(kRight.begin(), kRight.end());
  EXPECT_EQ(seen, all);
}

TEST_F(EnemyMoveTest, SideEdgesTurnOnlyTheSidewaysSpeed) {
  for (int i = 0; i < 20; ++i) {
    EnemyMove& m = Bubble({20.0f * i, 0});
    Touch(m, tags::kLeftEnemyColPushRight);
    EXPECT_TRUE(kRight.count(Velocity(m).x)) << Velocity(m).x;
    EXPECT_FLOAT_EQ(Velocity(m).y, 5) << "still rising";
    Touch(m, tags::kRightEnemyColPushLeft);
    EXPECT_TRUE(kLeft.count(Velocity(m).x)) << Velocity(m).x;
    EXPECT_FLOAT_EQ(Velocity(m).y, 5);
  }
}

TEST_F(EnemyMoveTest, TopEdgeTurnsDownAndDoubleSpeedReachesOnlyNewContacts) {
  EnemyMove& early = Bubble({0, 0});
  Touch(early, tags::kTopEnemyVelocityDown);
  EXPECT_FLOAT_EQ(Velocity(early).y, -3);
  EXPECT_NE(Velocity(early).x, 0);

  EnemyMove::moveDoubleSpeed = true;
  Frames(1);
  EXPECT_FLOAT_EQ(Velocity(early).y, -3) << "a falling bubble keeps its speed until its next top contact";
  Touch(early, tags::kTopEnemyVelocityDown);
  EXPECT_FLOAT_EQ(Velocity(early).y, -6);
  EnemyMove& late = Bubble({20, 0});
  // The flag lifts the rising speed from 5 to 8, while the falling speed goes from 3 to 6.
  EXPECT_FLOAT_EQ(Velocity(late).y, 8);
}

TEST_F(EnemyMoveTest, BottomEdgeReturnsTheBubbleToTheSpawnHeightStillFalling) {
  std::set<float> xs;
  for (int i = 0; i < 40; ++i) {
    EnemyMove& m = Bubble({20.0f * i, -10});
    Touch(m, tags::kTopEnemyVelocityDown);
    const engine::Vec2 falling = Velocity(m);
    // Far from the marker, so the edge probe is left behind when the bubble jumps.
    m.gameObject().SetPosition({20.0f * i, -30});
    Touch(m, tags::kBottomEnemyTeleportUp);
    EXPECT_EQ(Velocity(m), falling);
    xs.insert(std::round(m.gameObject().Position().x * 100) / 100);
    // Falling at 3 a second moves the bubble 0.05 a frame, so a reading a frame or two after the
    // jump stays within 0.2.
    EXPECT_NEAR(m.gameObject().Position().y, 7, 0.2f);
    EXPECT_FLOAT_EQ(m.gameObject().Position().z, 0.25f);
    engine.Destroy(m.gameObject());
  }
  // The positions were read a frame or so after the jump, at -3 and up to 1.6 sideways.
  std::set<int> lanes;
  // At most 1.6 sideways for a frame or two is about 0.05, so rounding recovers the column the
  // bubble jumped to.
  for (float x : xs) lanes.insert(static_cast<int>(std::lround(x)));
  EXPECT_EQ(lanes, (std::set<int>{-2, -1, 0, 1}));
}

}  // namespace
}  // namespace bubbletest
