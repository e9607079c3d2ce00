#pragma once
// Shared by the bubble tests: bubbles spawned from their real templates, plain test projectiles
// that carry the player's tags, a recording audio device and the event log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics_world.h"
#include "game/state/dev_options.h"
#include "game/enemies/bubble_sc.h"
#include "game/enemies/bubble_templates.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/feedback/sound_manager.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/process_statics.h"

namespace bubbletest {

inline constexpr double kFrame = 1.0 / 60.0;

class BubbleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStatics();
    game::Events().keepLines = true;
    game::Events().lines.clear();
    audio = engine.services.Own(std::make_unique<engine::RecordingAudioDevice>());
    engine.services.audio = audio;
    engine::GameObject& sound = engine.CreateObject("SoundManager");
    sound.AddComponent<engine::AudioSource>();
    sound.AddComponent<SoundManager>();
    engine.CreateObject("SoundAttachToButton").AddComponent<SoundAttachToButton>();
    LevelFinishTrueFalse.levelXStorage = 1;
  }
  void TearDown() override {
    game::Events().keepLines = false;
    game::Events().lines.clear();
    ResetProcessStatics();
  }

  // A bubble from its template; `name` replaces the template's object name before its first frame.
  engine::GameObject& Spawn(BubbleColour colour, int size, engine::Vec2 at = {}, std::string_view name = {}) {
    engine::GameObject& o = engine.Spawn(BubbleTemplate(colour, size), at);
    if (!name.empty()) o.name = std::string(name);
    return o;
  }
  static BubbleSc& Bubble(engine::GameObject& o) { return *o.GetComponent<BubbleSc>(); }

  // A plain object that the bubble sees as a projectile, heal sign or edge.
  engine::GameObject& Touching(std::string_view tag, engine::Vec2 at, float radius = 0.1f) {
    engine::GameObject& o = engine.CreateObject(std::string(tag) + "Probe");
    o.tag = std::string(tag);
    o.SetPosition(at);
    o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{radius, radius});
    o.AddComponent<engine::Rigidbody>();
    return o;
  }
  // Puts a projectile on the bubble and runs frames until the physics has stepped; the handle is
  // empty when the bubble destroyed the projectile.
  engine::Handle<engine::GameObject> Hit(engine::GameObject& bubble, std::string_view tag) {
    engine::Handle<engine::GameObject> shot = Touching(tag, bubble.Position().XY()).GetHandle();
    Frames(2);  // two frames always hold a physics step
    return shot;
  }
  void HitAndRemove(engine::GameObject& bubble, std::string_view tag) {
    if (engine::GameObject* left = Hit(bubble, tag).Get()) engine.Destroy(*left);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

  std::vector<engine::GameObject*> Tagged(std::string_view tag) const { return engine.FindAllWithTag(tag); }
  int Plays(std::string_view clip) const {
    int n = 0;
    for (const auto& p : audio->plays) n += p.clip == clip;
    return n;
  }
  static int EventCount(std::string_view event) {
    const std::string needle = "\"event\":\"" + std::string(event) + "\"";
    const std::string& lines = game::Events().lines;
    int n = 0;
    for (std::size_t at = lines.find(needle); at != std::string::npos; at = lines.find(needle, at + 1)) ++n;
    return n;
  }

  engine::Engine engine{11};
  engine::RecordingAudioDevice* audio = nullptr;
};

}  // namespace bubbletest
