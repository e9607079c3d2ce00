#pragma once
// Shared by the ship tests: a scene with the ship, the top edge and a sound manager, a fake
// advertising service, touches in world units and frame stepping.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/service_fakes.h"
#include "engine/services.h"
#include "game/state/dev_options.h"
#include "game/feedback/sound_manager.h"
#include "game/player/pl_destroy.h"
#include "game/state/field_layout.h"
#include "game/scenes/scene_builders.h"
#include "game/state/process_statics.h"
#include "game/state/save_manager.h"
#include "game/state/tags.h"

namespace shiptest {

inline constexpr double kFrame = 1.0 / 60.0;

using engine::FakeAdvertising;

class ShipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStatics();
    game::devOptions = {};
    // Both log callbacks do nothing, so the save manager's messages stay out of the test output.
    SaveManager::log = {[](std::string_view) {}, [](std::string_view) {}};
    game::Events().keepLines = true;
    game::Events().lines.clear();
    // Ownership moves into the engine's services. The fixture keeps plain pointers, here and for
    // the audio, to set and read the fakes, and must not delete them.
    ads = engine.services.Own(std::make_unique<FakeAdvertising>());
    engine.services.advertising = ads;
    audio = engine.services.Own(std::make_unique<engine::RecordingAudioDevice>());
    engine.services.audio = audio;
    engine.scenes().Register("ShipTest", [](engine::Engine& e) {
      engine::GameObject& sound = e.CreateObject("SoundManager");
      sound.AddComponent<engine::AudioSource>();
      sound.AddComponent<SoundManager>();
      engine::GameObject& top = e.CreateObject("TopProjectileCollider");
      top.tag = tags::kTopProjectileCollider;
      top.SetPosition({0, field::kTopProjectileY});
      // The box is one unit high, so its lower face lies half a unit below kTopProjectileY.
      top.AddComponent<engine::Collider>(engine::ColliderShape::Box, engine::Vec2{200, 1});
      game::BuildShip(e);
    });
  }
  void TearDown() override {
    game::Events().keepLines = false;
    game::Events().lines.clear();
    game::devOptions = {};
    ResetProcessStatics();
  }

  // Builds the scene and runs its first frame.
  void Load() {
    engine.LoadScene("ShipTest");
    Frames(1);
  }

  // Find gives null when there is no such object, so Ship, ShipAt and Damage may be called only
  // while the ship is in the scene.
  engine::GameObject& Ship() { return *engine.Find("player"); }
  engine::Vec2 ShipAt() { return Ship().Position().XY(); }
  PlDestroy& Damage() { return *Ship().GetComponent<PlDestroy>(); }
  bool Active(const std::string& name) { return engine.Find(name) != nullptr; }

  // Fingers in world units.
  engine::Vec2 Screen(engine::Vec2 world) {
    return engine.camera.WorldToScreenPoint(world, engine.input.screenWidth, engine.input.screenHeight);
  }
  void TouchDown(engine::Vec2 world, int finger = 0) { touches.Down(finger, Screen(world)); }
  void TouchMove(engine::Vec2 world, int finger = 0) { touches.Move(finger, Screen(world)); }
  void TouchUp(int finger = 0) { touches.Up(finger); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Published before every frame, so a touch made between two calls is seen by the very next
      // frame.
      touches.Publish(engine.input);
      engine.Frame(kFrame);
    }
  }
  // Frames until `seconds` of real time have passed (a little over, never under).
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }

  // An object with `tag` and a circle trigger; moving when `velocity` is given.
  engine::GameObject& Thing(std::string_view tag, engine::Vec2 at, float radius = 0.4f, engine::Vec2 velocity = {}) {
    // The tag doubles as the name, so a test can find the object by either.
    engine::GameObject& o = engine.CreateObject(std::string(tag));
    o.tag = tag;
    o.SetPosition(at);
    o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{radius, radius});
    o.AddComponent<engine::Rigidbody>().SetVelocity(velocity);
    return o;
  }

  int Plays(const std::string& clip) const {
    return static_cast<int>(std::count_if(audio->plays.begin(), audio->plays.end(),
                                          [&](const engine::RecordingAudioDevice::Play& p) { return p.clip == clip; }));
  }
  bool Logged(const std::string& fragment) const { return game::Events().lines.find(fragment) != std::string::npos; }

  engine::Engine engine{7};
  FakeAdvertising* ads = nullptr;
  engine::RecordingAudioDevice* audio = nullptr;
  engine::TouchTracker touches;
};

}  // namespace shiptest
