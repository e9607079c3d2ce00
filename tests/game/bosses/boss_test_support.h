#pragma once
// Shared by the boss tests: a field with the four patrol locators, a sound manager on a
// recording audio device, the bosses from their real templates and plain tagged probes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics_world.h"
#include "game/bosses/boss_frame.h"
#include "game/bosses/boss_scene_points.h"
#include "game/bosses/boss_table.h"
#include "game/state/dev_options.h"
#include "game/feedback/sound_manager.h"
#include "game/state/field_layout.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/process_statics.h"
#include "game/state/tags.h"

namespace bosstest {

inline constexpr double kFrame = 1.0 / 60.0;

class BossTest : public ::testing::Test {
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
    const std::pair<std::string_view, field::Point> locators[] = {
        {names::kGameBossBottomLocator, field::kGameBossBottomLocator},
        {names::kGameBossLeftLocator, field::kGameBossLeftLocator},
        {names::kGameBossTopLocator, field::kGameBossTopLocator},
        {names::kGameBossRightLocator, field::kGameBossRightLocator},
    };
    for (const auto& [name, at] : locators) engine.CreateObject(std::string(name)).SetPosition({at.x, at.y, 0});
    FreshStatics();
  }
  // The launch values, with every draw of [1, 2) at 1: a blue hit and a poison tick take exactly 1.
  static void FreshStatics() {
    ResetProcessStatics();
    PlayerStats.playerBlueAttMin = 1;
    PlayerStats.playerBlueAttMax = 2;
    LevelFinishTrueFalse.levelXStorage = 1;
  }
  void TearDown() override {
    game::Events().keepLines = false;
    game::Events().lines.clear();
    ResetProcessStatics();
  }

  // Boss `index` of the table, spawned and run through its first frame.
  template <class Script = BossFrame>
  Script& SpawnBoss(int index, engine::Vec2 at = {0, 12}) {
    engine::GameObject& o = engine.Spawn(GameBossTable().at(static_cast<std::size_t>(index)), at);
    handle = o.GetHandle();
    Frames(1);
    return *o.GetComponent<Script>();
  }

  // The ship, as far as the attacks need it: the object named "player".
  engine::GameObject& Ship(engine::Vec2 at) {
    engine::GameObject& ship = engine.CreateObject(std::string(names::kPlayer));
    ship.SetPosition(at);
    return ship;
  }

  // A plain object carrying `tag` on the boss; the boss sees it on the next physics step.
  engine::Handle<engine::GameObject> Touch(std::string_view tag) {
    engine::GameObject& o = engine.CreateObject(std::string(tag) + "Probe");
    o.tag = std::string(tag);
    o.SetPosition(handle->Position());
    o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.1f, 0.1f});
    return o.GetHandle();
  }
  // A hit, and frames until the physics has stepped; the probe stays unless the boss removed it.
  engine::Handle<engine::GameObject> Hit(std::string_view tag) {
    engine::Handle<engine::GameObject> probe = Touch(tag);
    Frames(2);  // two frames always hold a physics step
    if (engine::GameObject* left = probe.Get()) engine.Destroy(*left);
    return probe;
  }

  // The live objects carrying T, oldest first.
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> out;
    for (engine::GameObject* o : engine.Objects())
      if (T* t = o->GetComponent<T>(); t && !o->IsDestroying()) out.push_back(t);
    return out;
  }

  // Sends the boss below half health, standing on the bottom locator, so its half-health attack begins.
  void StartHalfHealthAttack(BossFrame& boss) {
    boss.gameObject().SetPosition(engine.Find(names::kGameBossBottomLocator)->Position());
    boss.currentHealth = 0.5f * boss.maxHealth - 1;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

  int Count(std::string_view text) const {
    const std::string& lines = game::Events().lines;
    int n = 0;
    for (std::size_t at = lines.find(text); at != std::string::npos; at = lines.find(text, at + 1)) ++n;
    return n;
  }
  int Plays(std::string_view clip) const {
    return static_cast<int>(std::count_if(audio->plays.begin(), audio->plays.end(),
                                          [clip](const auto& p) { return p.clip == clip; }));
  }

  engine::Engine engine{5};
  engine::RecordingAudioDevice* audio = nullptr;
  engine::Handle<engine::GameObject> handle;
};

// With the scene's centre point and boss 05's side alerts and their places.
class BossScenePointsTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    BuildBossScenePoints(engine);
  }
};

}  // namespace bosstest
