// The input hook: a scripted player's touches replace the backend's and reach the buttons in
// the same frame.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/widgets.h"
#include "engine_test_support.h"

namespace {

TEST(InputHook, ItsTouchesReplaceTheBackendsBeforeTheButtonsSeeThem) {
  engine::Engine e;
  engine::GameObject& o = e.CreateObject("Button");
  auto& button = o.AddComponent<engine::Button>();
  button.size = {200, 200};
  int clicks = 0;
  button.AddListener([&] { ++clicks; });

  engine::TouchTracker script;
  e.onInput = [&](engine::Engine& en) { script.Publish(en.input); };
  const engine::Vec2 centre{e.input.screenWidth * 0.5f, e.input.screenHeight * 0.5f};
  script.Down(0, centre);
  e.input.touches = {{0, {1, 1}, engine::TouchPhase::Began}};  // what a backend wrote, away from the button
  enginetest::RunFrames(e, 1);
  script.Up(0);
  e.input.touches.clear();
  enginetest::RunFrames(e, 1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
