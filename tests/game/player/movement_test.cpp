// Touch drag, keyboard steering and the screen clamp of the ship.

#include <cmath>

#include "game/level/pause_button.h"
#include "game/player/keyboard_contols.h"
#include "game/player/ship_skins.h"
#include "ship_test_support.h"

namespace {

using engine::Vec2;
using shiptest::ShipTest;

// Drives the ship by finger or keyboard from the position it has after loading, kept in start.
// Grab must come before Drag: it runs the frame in which the ship notes its offset to the finger,
// while Drag only moves the finger and leaves it to the test to run frames.
class MovementTest : public ShipTest {
 protected:
  void SetUp() override {
    ShipTest::SetUp();
    Load();
    start = ShipAt();
  }
  // Puts a finger down off the ship and lets the ship see it.
  void Grab(Vec2 offset = {1.5f, 2.0f}) {
    finger = start + offset;
    TouchDown(finger);
    // Without this frame the ship would first meet the finger after the drag and take its offset
    // from there, so it would not move.
    Frames(1);
  }
  void Drag(Vec2 by) {
    finger = finger + by;
    TouchMove(finger);
  }
  Vec2 start;
  Vec2 finger;
};

TEST_F(MovementTest, TouchDownKeepsTheOffsetAndADragMovesTheShipByTheDrag) {
  Grab();
  EXPECT_EQ(ShipAt(), start);  // the ship never jumps under the finger
  Drag({-1, 0});
  Frames(1);
  EXPECT_NEAR(ShipAt().x, start.x - 1, 1e-4);
  EXPECT_NEAR(ShipAt().y, start.y, 1e-4);
  EXPECT_EQ(Ship().Position().z, 0);
}

struct DragCase {
  const char* name;
  bool glued;
  float step;  // the most the ship may move in one frame
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }


class DragCapTest : public MovementTest, public ::testing::WithParamInterface<DragCase> {};

// The drag of 4.5 is no multiple of either step, so the last step is a partial one. Free, the ship
// covers 2, 4 and then 4.5 in 3 frames; glued, it reaches 4.4 after 22 frames and closes the gap
// in the 23rd.
TEST_P(DragCapTest, AFastDragIsFollowedAtMostOneStepPerFrame) {
  PlDestroy::glueDetected = GetParam().glued;
  Grab();
  constexpr float kDrag = 4.5f;
  Drag({kDrag, 0});
  Frames(1);
  EXPECT_NEAR(ShipAt().x - start.x, GetParam().step, 1e-4);
  // Held still, the finger keeps pulling until the ship has closed the gap.
  const int frames = static_cast<int>(std::ceil(kDrag / GetParam().step));
  Frames(frames - 2);
  EXPECT_LT(ShipAt().x - start.x, kDrag - 1e-3);
  Frames(1);
  EXPECT_NEAR(ShipAt().x - start.x, kDrag, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Steps, DragCapTest,
                         ::testing::Values(DragCase{"Free", false, 2.0f}, DragCase{"Glued", true, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTest, TheDistanceDraggedIsLoggedOnceASecond) {
  Grab();
  // The finger swings farther than a step each frame: the ship goes a full step every frame.
  for (int i = 0; i < 70; ++i) {
    Drag({i % 2 ? 8.0f : -8.0f, 0});
    Frames(1);
  }
  EXPECT_TRUE(Logged("\"event\":\"ship_moved\",\"distance\":120}"));
}

TEST_F(MovementTest, AStunnedShipIgnoresDragsAndTheTouchDownsMadeMeanwhile) {
  Grab({1, 1});
  PlDestroy::playerCanMove = false;
  Drag({-2, 0});
  Frames(3);
  EXPECT_EQ(ShipAt(), start);
  // A new touch-down during the stun is not seen: the old offset still counts.
  TouchUp();
  Frames(1);
  // The finger lands 1.5 right and 2 up from the ship, while the remembered offset is still (1,
  // 1). When the stun ends, the ship therefore moves by (0.5, 1), short enough for a single frame.
  TouchDown(start + Vec2{1.5f, 2});
  Frames(1);
  PlDestroy::playerCanMove = true;
  Frames(1);
  EXPECT_NEAR(ShipAt().x, start.x + 0.5f, 1e-4);
  EXPECT_NEAR(ShipAt().y, start.y + 1, 1e-4);
}

TEST_F(MovementTest, APausedGameIgnoresDrags) {
  Grab();
  PauseButton::pauseUnPauseGame = true;
  Drag({-1, 1});
  Frames(2);
  EXPECT_EQ(ShipAt(), start);
}

// The drag and the lift fall between two frames, so the ship never sees the finger down at its new
// place.
TEST_F(MovementTest, LiftingTheFingerLeavesTheShipWhereItIs) {
  Grab();
  Drag({0.5f, 0.5f});
  TouchUp();
  Frames(2);
  EXPECT_EQ(ShipAt(), start);
}

TEST_F(MovementTest, AShipDraggedPastTheEdgeIsPutBackWithItsSpriteOnScreen) {
  Grab();
  const float half = ship_look::kBubbleDiameter / 2;
  Drag({20, 30});
  // The drag is about 36 units long; at 2 units a frame, 20 frames cover 40, so the ship has time
  // to reach the corner.
  Frames(20);
  EXPECT_NEAR(ShipAt().x, field::kHalfWidth - half, 1e-4);
  EXPECT_NEAR(ShipAt().y, field::kHalfHeight - half, 1e-4);
  Drag({-40, -60});
  Frames(30);
  EXPECT_NEAR(ShipAt().x, half - field::kHalfWidth, 1e-4);
  EXPECT_NEAR(ShipAt().y, half - field::kHalfHeight, 1e-4);
}

struct KeyCase {
  const char* name;
  float h, v;
  bool glued;
  // The expected result: 15 units a second when free and 8 when glued. A diagonal is scaled to the
  // same total speed, about 10.6 on each axis.
  Vec2 velocity;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }


class KeyboardTest : public MovementTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardTest, KeysSetTheVelocity) {
  PlDestroy::glueDetected = GetParam().glued;
  engine.input.horizontal = GetParam().h;
  engine.input.vertical = GetParam().v;
  Frames(1);
  const Vec2 v = Ship().GetComponent<engine::Rigidbody>()->velocity;
  EXPECT_NEAR(v.x, GetParam().velocity.x, 1e-4);
  EXPECT_NEAR(v.y, GetParam().velocity.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Axes, KeyboardTest,
                         ::testing::Values(KeyCase{"Right", 1, 0, false, {15, 0}},
                                           KeyCase{"GluedUp", 0, 1, true, {0, 8}},
                                           KeyCase{"Diagonal", -1, 1, false, {-15 / std::sqrt(2.0f), 15 / std::sqrt(2.0f)}},
                                           KeyCase{"None", 0, 0, false, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins the order of effects: the frame right after the stun still keeps the full 15, and the one
// after that stops the ship.
TEST_F(MovementTest, AStunStopsTheKeyboardOneFrameLate) {
  engine.input.horizontal = 1;
  Frames(1);
  PlDestroy::playerCanMove = false;
  Frames(1);
  EXPECT_EQ(Ship().GetComponent<engine::Rigidbody>()->velocity, (Vec2{15, 0}));
  Frames(1);
  EXPECT_EQ(Ship().GetComponent<engine::Rigidbody>()->velocity, (Vec2{0, 0}));
}

}  // namespace
