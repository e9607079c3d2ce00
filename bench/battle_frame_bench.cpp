// Frame cost of the heaviest battles, played in the real battle scene: the mean and the 99th
// percentile of one frame's update, the live objects, the heap allocations per frame (split
// into frames that spawn something and frames that do not), and beside each scene a bare
// Box2D world stepping, frame by frame, copies of the same battle's bodies.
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
#include <unordered_map>
#include <vector>

#include "counting_allocator.h"
#include "engine/engine.h"
#include "engine/frame_stats.h"
#include "engine/physics_world.h"
#include "game/state/dev_options.h"
#include "game/bosses/boss03/game_boss03_script.h"
#include "game/bosses/boss05/game_boss05_script.h"
#include "game/bosses/boss07/game_boss07_script.h"
#include "game/level/level_x.h"
#include "game/dev/start_level_directly.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/player_stats.h"
#include "game/state/process_statics.h"
#include "game/state/save_manager.h"
#include "game/state/tags.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Touch and space held, the green skill pressed on the first frame and kept on; or, holding
// fire, nothing pressed at all, so that only the scene itself spawns.
struct HeldInput {
  bool fire = true;
  bool first = true;
  void operator()(engine::Engine& e) {
    if (!fire) return;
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
void GoldWave(engine::Engine&) {
  LevelX* found = LevelX::instance.Get();
  if (!found) return;
  LevelX& level = *found;
  level.StopAllSequences();
  for (LevelX::Object* banner : {&level.firstWaveText, &level.secondWaveText, &level.thirdWaveText})
    if (engine::GameObject* o = banner->Get()) o->SetActive(false);
  level.firstWave = level.firstWaveDestroyed = level.secondWave = level.secondWaveDestroyed = true;
  level.thirdWave = level.thirdWaveDestroyed = level.gameBoss = level.gameBossDestroyed = true;
  level.firstWaveFinishedInstantiate = level.secondWaveFinishedInstantiate = false;
  level.thirdWaveFinishedInstantiate = false;
  level.chance1 = level.chance2 = 0;
}

bool AnyEnemy(const engine::Engine& e) {
  for (std::string_view tag : tags::kEnemyAndBossTags)
    if (e.AnyWithTag(tag)) return true;
  return false;
}

// Just below half health: each boss starts its half-health attack at once (03 and 07 after
// their dive to the bottom, 05 after its move to the centre).
template <class Boss>
void BelowHalf(engine::Engine&) {
  if (Boss* boss = Boss::instance.Get()) boss->currentHealth = 0.49f * boss->maxHealth;
}

template <class Boss>
bool BossAlive(const engine::Engine&) {
  const Boss* boss = Boss::instance.Get();
  return boss && !boss->gameBossDestroyed;
}

// The ring flies while its volleys are fired and until its last pieces leave the screen.
bool RingFlying(const engine::Engine& e) {
  return BossAlive<GameBoss03Script>(e) && e.FindAllWithTag(tags::kNeonProjectile).size() >= 16;
}

// A series runs from its first warning to the rest after its fifth strike.
bool LightningSeries(const engine::Engine& e) {
  const GameBoss05Script* boss = GameBoss05Script::instance.Get();
  return BossAlive<GameBoss05Script>(e) && boss->timesToDeployLightningAttack > 0;
}

// The pulses, with their sweeps, run until the patrol is handed back.
bool NeonPulsing(const engine::Engine& e) {
  const GameBoss07Script* boss = GameBoss07Script::instance.Get();
  return BossAlive<GameBoss07Script>(e) && boss->timesToDeployNeonAttack > 0;
}

bool MinesAndPulses(const engine::Engine& e) { return NeonPulsing(e) && e.AnyWithTag(tags::kBoss07Mine); }

struct Scene {
  const char* name;
  int slot;
  int playerLevel;
  int boss;                             // the practised boss's table index, or -1 for a level
  void (*arrange)(engine::Engine&);     // once the level (and its boss) has started
  std::string_view crowd;               // the tag of what must be on screen before timing starts
  int minimumCrowd;
  bool (*full)(const engine::Engine&);  // with the crowd in: the heavy part is on screen
  bool (*heavy)(const engine::Engine&); // the heavy part goes on; a fresh battle replaces it once over
};

constexpr std::array<Scene, 4> kScenes{{
    {"GoldWaveSplitting", 1, 60, -1, GoldWave, tags::kGoldEnemy, 20, AnyEnemy, AnyEnemy},
    {"Boss03RingAndBombs", 4, 1, GameBoss03Script::kTableIndex, BelowHalf<GameBoss03Script>,
     tags::kNeonProjectile, 48, BossAlive<GameBoss03Script>, RingFlying},
    {"Boss05LightningAndSpikes", 4, 1, GameBoss05Script::kTableIndex, BelowHalf<GameBoss05Script>, tags::kLightning,
     6, LightningSeries, LightningSeries},
    {"Boss07MinesAndSweep", 4, 1, GameBoss07Script::kTableIndex, BelowHalf<GameBoss07Script>, tags::kBoss07Mine,
     10, MinesAndPulses, NeonPulsing},
}};

// One battle, set up from nothing as the game would start it.
class Battle {
 public:
  Battle(const Scene& scene, bool fire) : scene_(scene), dir_(MakeDir()) {
    ResetProcessStatics();
    SaveManager::log = {[](std::string_view) {}, [](std::string_view) {}};
    game::devOptions = {};
    game::devOptions.invulnerable = true;  // the scene is the load, not the ship's fate
    game::devOptions.headless = true;
    game::devOptions.boss = scene.boss;
    engine.services.dataDirectory = dir_;
    game::RegisterScenes(engine);
    PlayerStats.playerLevel = scene.playerLevel;
    PlayerStats.playerGreenAttSec = 1e9f;
    game::StartLevelDirectly(engine, scene.slot);
    // The level's first frame starts it, the second builds a practised boss.
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    scene.arrange(engine);
    engine.onInput = HeldInput{fire};
    // Until the crowd is in and the shots have started on it.
    auto in = [&] { return Crowd(scene) >= scene.minimumCrowd && scene.full(engine); };
    for (int i = 0; i < 1200 && !in(); ++i) engine.Frame(kFrame);
    for (int i = 0; i < 30 && scene.heavy(engine); ++i) engine.Frame(kFrame);
    crowd = Crowd(scene);
    ready = in() || (crowd >= scene.minimumCrowd / 2 && scene.heavy(engine));
  }
  ~Battle() {
    engine.onInput = nullptr;
    std::filesystem::remove_all(dir_);
  }
  int Crowd(const Scene& scene) const { return static_cast<int>(engine.FindAllWithTag(scene.crowd).size()); }

  engine::Engine engine{7};
  bool ready = false;
  int crowd = 0;  // of the scene's tag when timing starts
  bool StillHeavy() const { return scene_.heavy(engine); }

 private:
  static std::string MakeDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
  }
  const Scene& scene_;
  std::string dir_;
};

// The shape Box2D would be given for one enabled collider of `o`: a circle of `radius`, or a
// box of half-extents `half`.
struct BareShape {
  bool circle = true;
  b2Vec2 half{0, 0};
  bool operator==(const BareShape&) const = default;
};

BareShape ShapeOf(const engine::GameObject& o, const engine::Collider& c) {
  const engine::Vec3 s = o.LossyScale();
  const float sx = std::abs(s.x), sy = std::abs(s.y);
  if (c.shape == engine::ColliderShape::Circle) {
    const float r = std::max(0.001f, c.size.x * std::max(sx, sy));
    return {true, {r, r}};
  }
  return {false, {std::max(0.001f, c.size.x * 0.5f * sx), std::max(0.001f, c.size.y * 0.5f * sy)}};
}

b2Body* MakeBareBody(b2World& world, const BareShape& shape, b2Vec2 at, b2Vec2 velocity) {
  b2BodyDef bd;
  bd.type = b2_dynamicBody;
  bd.position = at;
  bd.gravityScale = 0;
  bd.fixedRotation = true;
  bd.allowSleep = false;
  bd.linearVelocity = velocity;
  b2Body* b = world.CreateBody(&bd);
  b2FixtureDef fd;
  fd.isSensor = true;
  b2CircleShape circle;
  b2PolygonShape box;
  if (shape.circle) {
    circle.m_radius = shape.half.x;
    fd.shape = &circle;
  } else {
    box.SetAsBox(shape.half.x, shape.half.y);
    fd.shape = &box;
  }
  b->CreateFixture(&fd);
  return b;
}

// Calls f(object, collider, rigidbody or null) for every enabled collider of an active object.
template <class F>
void ForEachLiveCollider(const engine::Engine& e, F&& f) {
  for (engine::GameObject* o : e.Objects()) {
    if (!o->ActiveInHierarchy()) continue;
    const engine::Rigidbody* rb = o->GetComponent<engine::Rigidbody>();
    for (const engine::Collider* c : o->GetComponents<engine::Collider>())
      if (c->isEnabled()) f(*o, *c, rb);
  }
}

// A bare Box2D world kept in step with the battle: after each frame it holds one dynamic sensor
// per enabled collider, put where the engine has it and moving at its rigidbody's velocity.
class BareMirror {
 public:
  BareMirror() : world_(b2Vec2(0, 0)) { world_.SetAllowSleeping(false); }
  void Follow(const engine::Engine& e) {
    ++frame_;
    ForEachLiveCollider(e, [&](const engine::GameObject& o, const engine::Collider& c, const engine::Rigidbody* rb) {
      const engine::Vec2 p = o.Position().XY() + c.offset;
      const b2Vec2 at(p.x, p.y), velocity = rb ? b2Vec2(rb->velocity.x, rb->velocity.y) : b2Vec2(0, 0);
      const BareShape shape = ShapeOf(o, c);
      Body& b = bodies_[&c];
      if (b.body && !(b.shape == shape)) {
        world_.DestroyBody(b.body);
        b.body = nullptr;
      }
      if (!b.body) {
        b.body = MakeBareBody(world_, shape, at, velocity);
        b.shape = shape;
      } else {
        b.body->SetTransform(at, 0);
        b.body->SetLinearVelocity(velocity);
      }
      b.seen = frame_;
    });
    std::erase_if(bodies_, [&](auto& kv) {
      if (kv.second.seen == frame_) return false;
      world_.DestroyBody(kv.second.body);
      return true;
    });
  }
  void Step() { world_.Step(0.02f, 1, 1); }
  std::size_t Bodies() const { return bodies_.size(); }

 private:
  struct Body {
    b2Body* body = nullptr;
    BareShape shape;
    std::uint64_t seen = 0;
  };
  b2World world_;
  std::unordered_map<const engine::Collider*, Body> bodies_;
  std::uint64_t frame_ = 0;
};

// How long one scene stays heavy is up to the shots; a fresh battle replaces a cleared one.
constexpr int kFramesPerBattle = 300;

void BM_BattleFrame(benchmark::State& state, const Scene* scene, bool fire) {
  std::unique_ptr<Battle> battle = std::make_unique<Battle>(*scene, fire);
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
      battle = std::make_unique<Battle>(*scene, fire);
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

// The same battles played again, each frame untimed; after each, a bare Box2D world holding
// copies of that frame's bodies is stepped once, timed: the mean and the 99th percentile of one
// step over the same frames as the battle's own figures.
void BM_BareBox2DStep(benchmark::State& state, const Scene* scene) {
  std::unique_ptr<Battle> battle = std::make_unique<Battle>(*scene, true);
  if (!battle->ready) {
    state.SkipWithError("the scene never filled");
    return;
  }
  // A new world's first step makes every contact at once; the battle's first frame was untimed.
  const auto follow = [&] {
    auto m = std::make_unique<BareMirror>();
    m->Follow(battle->engine);
    m->Step();
    return m;
  };
  std::unique_ptr<BareMirror> mirror = follow();
  std::vector<float> steps;
  steps.reserve(1 << 16);
  double bodies = 0;
  int framesThisBattle = 0;
  for (auto _ : state) {
    if (framesThisBattle == kFramesPerBattle || !battle->StillHeavy()) {
      battle.reset();
      battle = std::make_unique<Battle>(*scene, true);
      mirror = follow();
      framesThisBattle = 0;
    }
    battle->engine.Frame(kFrame);
    ++framesThisBattle;
    mirror->Follow(battle->engine);
    const auto start = std::chrono::steady_clock::now();
    mirror->Step();
    const auto end = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(seconds);
    if (steps.size() < steps.capacity()) steps.push_back(static_cast<float>(seconds * 1e6));
    bodies += static_cast<double>(mirror->Bodies());
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["mean_us"] = engine::FrameStats::Mean(steps);
  state.counters["p99_us"] = engine::FrameStats::P99(steps);
  state.counters["bodies"] = frames > 0 ? bodies / frames : 0;
}

const bool kRegistered = [] {
  for (const Scene& scene : kScenes) {
    const std::string name = std::string("BM_BattleFrame/") + scene.name;
    benchmark::RegisterBenchmark(name.c_str(), BM_BattleFrame, &scene, true)->Unit(benchmark::kMicrosecond);
    // The ship shoots every frame, so only a held fire leaves frames that spawn nothing.
    benchmark::RegisterBenchmark((name + "/HoldFire").c_str(), BM_BattleFrame, &scene, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("BM_BareBox2DStep/") + scene.name).c_str(), BM_BareBox2DStep, &scene)
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime();
  }
  return true;
}();

}  // namespace
