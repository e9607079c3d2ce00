// A widget that blocks presses keeps taps from the buttons and fields beneath it, and only those.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace {

// Taps points on a canvas of overlapping widgets and checks which of them react. At places a
// widget on a layer, Counting adds a click counter to a button, and Tap feeds touches into the
// engine's input for two frames. Higher layers lie in front, and a widget takes presses from those
// behind it only if it has blocksPresses set.
constexpr double kFrame = 1.0 / 60.0;

class PressBlockingTest : public ::testing::Test {
 protected:
  template <class T>
  T& At(const char* name, engine::Vec2 canvas, engine::Vec2 size, int layer) {
    engine::GameObject& o = e.CreateObject(name);
    o.SetPosition(canvas);
    T& w = o.AddComponent<T>();
    w.size = size;
    w.layer = layer;
    return w;
  }
  // The listener keeps a reference to the counter, so the counter must live as long as taps can
  // reach the button.
  engine::Button& Counting(const char* name, engine::Vec2 canvas, int layer, int& clicks) {
    auto& b = At<engine::Button>(name, canvas, {200, 200}, layer);
    b.AddListener([&clicks] { ++clicks; });
    return b;
  }
  // Canvas units are screen pixels at the default 1080 x 1920 screen, origin bottom-left.
  void Tap(engine::Vec2 canvas) {
    // The canvas origin is the middle of the screen, so half the screen size is added: canvas (0,
    // 400) becomes screen (540, 1360).
    const engine::Vec2 screen{canvas.x + 540, canvas.y + 960};
    e.input.touches = {{0, screen, engine::TouchPhase::Began}};
    e.Frame(kFrame);
    e.input.touches = {{0, screen, engine::TouchPhase::Ended}};
    e.Frame(kFrame);
    e.input.touches.clear();
  }

  engine::Engine e;
};

TEST_F(PressBlockingTest, ABackdropStopsPressesBeneathItButNotAboveIt) {
  int below = 0, above = 0, outside = 0;
  Counting("Below", {0, 0}, 5, below);
  Counting("Above", {0, 400}, 20, above);
  Counting("Outside", {0, -800}, 5, outside);
  engine::InputField& field = At<engine::InputField>("Field", {300, 0}, {200, 100}, 5);
  // Centred on y = 100 and 1200 high, it spans y from -500 to 700. That covers Below, Above and
  // Field but not Outside at -800; Above still works because its layer 20 is in front of 10.
  auto& backdrop = At<engine::Image>("Backdrop", {0, 100}, {1080, 1200}, 10);
  backdrop.blocksPresses = true;

  Tap({0, 0});
  Tap({0, 400});
  Tap({0, -800});
  Tap({300, 0});
  EXPECT_EQ(below, 0);
  EXPECT_EQ(above, 1) << "widgets on the backdrop still work";
  EXPECT_EQ(outside, 1) << "the backdrop covers only its own area";
  EXPECT_FALSE(field.focused);

  // The same taps now land, which shows that the backdrop and not a wrong position stopped them
  // before.
  backdrop.gameObject().SetActive(false);
  Tap({0, 0});
  Tap({300, 0});
  EXPECT_EQ(below, 1);
  EXPECT_TRUE(field.focused);
}

TEST_F(PressBlockingTest, AnImageThatDoesNotBlockLetsPressesThrough) {
  int below = 0;
  Counting("Below", {0, 0}, 5, below);
  At<engine::Image>("Decoration", {0, 0}, {400, 400}, 10);
  Tap({0, 0});
  EXPECT_EQ(below, 1);
}

}  // namespace
