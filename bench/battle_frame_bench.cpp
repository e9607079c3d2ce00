// Frame cost of the heaviest battles, played in the real battle scene: the mean and the 99th
// percentile of one frame's update, the live objects, the heap allocations per frame (split
// into frames that spawn something and frames that do not), and beside each scene a bare
// Box2D world stepping copies of the same bodies.
//
// Each scene is one entry of kScenes: the slot it is played on and how it is arranged once the
// level has started.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "counting_allocator.h"
#include "engine/engine.h"
#include "engine/frame_stats.h"
#include "engine/physics_world.h"
#include "game/dev_options.h"
#include "game/level/level_x.h"
#include "game/level/start_level_directly.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/player_stats.h"
#include "game/state/process_statics.h"
#include "game/state/save_manager.h"
#include "game/state/tags.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Touch and space held, the green skill pressed on the first frame and kept on.
struct HeldInput {
  bool first = true;
  void operator()(engine::Engine& e) {
    engine::GameObject* ship = e.Find(names::kPlayer);
    const engine::Vec2 at = ship ? ship->Position().XY() + engine::Vec2{0, -0.5f} : engine::Vec2{0, -7};
    const engine::Vec2 screen = e.camera.WorldToScreenPoint(at, e.input.screenWidth, e.input.screenHeight);
    e.input.touches = {{0, screen, first ? engine::TouchPhase::Began : engine::TouchPhase::Stationary}};
    e.input.keys[static_cast<int>(engine::Key::Space)] = true;
    e.input.keysDown[static_cast<int>(engine::Key::Alpha2)] = first;
    first = false;
  }
};

// The waves and the boss slot done, the gold dice matching: the gold wave comes in at once.
void GoldWave(LevelX& level) {
  level.StopAllSequences();
  for (LevelX::Object* banner : {&level.firstWaveText, &level.secondWaveText, &level.thirdWaveText})
    if (engine::GameObject* o = banner->Get()) o->SetActive(false);
  level.firstWave = level.firstWaveDestroyed = level.secondWave = level.secondWaveDestroyed = true;
  level.thirdWave = level.thirdWaveDestroyed = level.gameBoss = level.gameBossDestroyed = true;
  level.firstWaveFinishedInstantiate = level.secondWaveFinishedInstantiate = false;
  level.thirdWaveFinishedInstantiate = false;
  level.chance1 = level.chance2 = 0;
}

struct Scene {
  const char* name;
  int slot;
  int playerLevel;
  void (*arrange)(LevelX&);
  std::string_view crowd;  // the tag of what must be on screen before timing starts
  int minimumCrowd;
};

// The bosses' scenes join this table when their bosses exist.
constexpr std::array<Scene, 1> kScenes{{
    {"GoldWaveSplitting", 1, 60, GoldWave, tags::kGoldEnemy, 20},
}};

// One battle, set up from nothing as the game would start it.
class Battle {
 public:
  explicit Battle(const Scene& scene) : dir_(MakeDir()) {
    ResetProcessStatics();
    SaveManager::log = {[](std::string_view) {}, [](std::string_view) {}};
    game::devOptions = {};
    game::devOptions.invulnerable = true;  // the scene is the load, not the ship's fate
    game::devOptions.headless = true;
    engine.services.dataDirectory = dir_;
    game::RegisterScenes(engine);
    PlayerStats.playerLevel = scene.playerLevel;
    PlayerStats.playerGreenAttSec = 1e9f;
    game::StartLevelDirectly(engine, scene.slot);
    engine.Frame(kFrame);
    if (LevelX* level = LevelX::instance.Get()) scene.arrange(*level);
    engine.onInput = HeldInput{};
    // Until the crowd is in and the shots have started to split it.
    for (int i = 0; i < 600 && Crowd(scene) < scene.minimumCrowd; ++i) engine.Frame(kFrame);
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
    crowd = Crowd(scene);
    ready = crowd >= scene.minimumCrowd / 2;
  }
  ~Battle() {
    engine.onInput = nullptr;
    std::filesystem::remove_all(dir_);
  }
  int Crowd(const Scene& scene) const { return static_cast<int>(engine.FindAllWithTag(scene.crowd).size()); }
  // Whether the heavy part is still going: the last bubbles cleared leave a light scene.
  bool StillHeavy() const {
    for (std::string_view tag : tags::kEnemyAndBossTags)
      if (engine.AnyWithTag(tag)) return true;
    return false;
  }

  engine::Engine engine{7};
  bool ready = false;
  int crowd = 0;  // of the scene's tag when timing starts

 private:
  static std::string MakeDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
  }
  std::string dir_;
};

// How long one scene stays heavy is up to the shots; a fresh battle replaces a cleared one.
constexpr int kFramesPerBattle = 300;

void BM_BattleFrame(benchmark::State& state, const Scene* scene) {
  std::unique_ptr<Battle> battle = std::make_unique<Battle>(*scene);
  if (!battle->ready) {
    state.SkipWithError("the scene never filled");
    return;
  }
  std::vector<float> updates;
  updates.reserve(1 << 16);
  double objects = 0;
  std::uint64_t steadyFrames = 0, steadyAllocs = 0, spawnFrames = 0, spawnAllocs = 0;
  int framesThisBattle = 0;
  for (auto _ : state) {
    if (framesThisBattle == kFramesPerBattle || !battle->StillHeavy()) {
      state.PauseTiming();
      battle.reset();
      battle = std::make_unique<Battle>(*scene);
      framesThisBattle = 0;
      state.ResumeTiming();
    }
    engine::Engine& e = battle->engine;
    const std::uint64_t created = e.ObjectsCreated();
    const std::uint64_t allocs = bench::HeapAllocations();
    const auto start = std::chrono::steady_clock::now();
    e.Frame(kFrame);
    const auto end = std::chrono::steady_clock::now();
    const std::uint64_t made = bench::HeapAllocations() - allocs;
    if (e.ObjectsCreated() == created) {
      ++steadyFrames;
      steadyAllocs += made;
    } else {
      ++spawnFrames;
      spawnAllocs += made;
    }
    if (updates.size() < updates.capacity())
      updates.push_back(static_cast<float>(std::chrono::duration<double, std::micro>(end - start).count()));
    objects += static_cast<double>(e.ObjectCount());
    ++framesThisBattle;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["mean_us"] = engine::FrameStats::Mean(updates);
  state.counters["p99_us"] = engine::FrameStats::P99(updates);
  state.counters["objects"] = frames > 0 ? objects / frames : 0;
  state.counters["allocs_steady"] = steadyFrames ? static_cast<double>(steadyAllocs) / steadyFrames : 0;
  state.counters["allocs_spawning"] = spawnFrames ? static_cast<double>(spawnAllocs) / spawnFrames : 0;
  state.counters["steady_frames"] = static_cast<double>(steadyFrames);
  state.counters["crowd"] = battle->crowd;
}

// The bodies of the scene copied into a bare world: one dynamic sensor per enabled collider,
// as the engine makes them, moving at their rigidbody's velocity.
void BM_BareBox2DStep(benchmark::State& state, const Scene* scene) {
  Battle battle(*scene);
  if (!battle.ready) {
    state.SkipWithError("the scene never filled");
    return;
  }
  b2World world(b2Vec2(0, 0));
  world.SetAllowSleeping(false);
  int bodies = 0;
  for (engine::GameObject* o : battle.engine.Objects()) {
    if (!o->ActiveInHierarchy()) continue;
    const engine::Rigidbody* rb = o->GetComponent<engine::Rigidbody>();
    const engine::Vec3 s = o->LossyScale();
    const float sx = std::abs(s.x), sy = std::abs(s.y);
    for (const engine::Collider* c : o->GetComponents<engine::Collider>()) {
      if (!c->isEnabled()) continue;
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      const engine::Vec2 p = o->Position().XY() + c->offset;
      bd.position.Set(p.x, p.y);
      bd.gravityScale = 0;
      bd.fixedRotation = true;
      bd.allowSleep = false;
      if (rb) bd.linearVelocity.Set(rb->velocity.x, rb->velocity.y);
      b2Body* b = world.CreateBody(&bd);
      b2FixtureDef fd;
      fd.isSensor = true;
      b2CircleShape circle;
      b2PolygonShape box;
      if (c->shape == engine::ColliderShape::Circle) {
        circle.m_radius = std::max(0.001f, c->size.x * std::max(sx, sy));
        fd.shape = &circle;
      } else {
        box.SetAsBox(std::max(0.001f, c->size.x * 0.5f * sx), std::max(0.001f, c->size.y * 0.5f * sy));
        fd.shape = &box;
      }
      b->CreateFixture(&fd);
      ++bodies;
    }
  }
  for (auto _ : state) world.Step(0.02f, 1, 1);
  state.counters["bodies"] = bodies;
}

const bool kRegistered = [] {
  for (const Scene& scene : kScenes) {
    benchmark::RegisterBenchmark((std::string("BM_BattleFrame/") + scene.name).c_str(), BM_BattleFrame, &scene)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("BM_BareBox2DStep/") + scene.name).c_str(), BM_BareBox2DStep, &scene)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
