#pragma once
// Shared by the level and front-end tests: a fresh engine with the statics reset, widget objects
// and frame stepping.

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/ui/widgets.h"
#include "game/state/process_statics.h"
#include "game/state/save_manager.h"

namespace leveltest {

inline constexpr double kFrame = 1.0 / 60.0;

inline void RunFrames(engine::Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.Frame(kFrame);
}

// A finger goes down on the widget in one frame and lifts in the next, as a tap does.
inline void TapOn(engine::Engine& e, const engine::Widget& button) {
  const engine::Vec2 c = button.CanvasCenter();
  // Canvas units are screen pixels at the default 1080 x 1920 screen, origin bottom-left.
  const engine::Vec2 screen{c.x + e.input.screenWidth / 2.0f, c.y + e.input.screenHeight / 2.0f};
  e.input.touches = {{0, screen, engine::TouchPhase::Began}};
  RunFrames(e, 1);
  e.input.touches = {{0, screen, engine::TouchPhase::Ended}};
  RunFrames(e, 1);
  e.input.touches.clear();
}

// Quiet save messages.
inline SaveLog SilentSaveLog() { return {[](std::string_view) {}, [](std::string_view) {}}; }

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStatics();
    SaveManager::log = SilentSaveLog();
  }
  void TearDown() override { ResetProcessStatics(); }

  engine::GameObject& Object(const std::string& name, bool active = true) {
    engine::GameObject& o = engine.CreateObject(name);
    o.SetActive(active);
    return o;
  }
  engine::Label& LabelObject(const std::string& name) { return Object(name).AddComponent<engine::Label>(); }

  void Frames(int n) { RunFrames(engine, n); }
  void Tap(const engine::Widget& button) { TapOn(engine, button); }
  // Runs frames of scaled time until `seconds` have passed (a little over, never under).
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }

  engine::Engine engine{7};
};

template <class T>
engine::Handle<T> HandleTo(T& component) {
  return engine::GameObject::HandleOf(&component);
}

}  // namespace leveltest
