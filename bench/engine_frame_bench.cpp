// Frame cost of the engine with 1000 live moving triggers, against a bare Box2D world.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/engine.h"

namespace {

constexpr int kObjects = 1000;
constexpr float kHalfW = 5.6f, kHalfH = 10.0f;
constexpr float kRadius = 0.1f;

// Wraps around the field, like a bubble returning from the bottom edge.
class Drifter : public engine::Behaviour {
 public:
  int hits = 0;
  // Moves a drifter that left the field by one whole field width or height, so the overshoot is
  // kept and the crowd stays spread out: x = 5.7 becomes 5.7 - 11.2 = -5.5. One shift is enough
  // only while a frame's travel stays far below the field's size.
  void Update() override {
    engine::Vec3 p = gameObject().Position();
    if (p.x > kHalfW) p.x -= 2 * kHalfW;
    if (p.x < -kHalfW) p.x += 2 * kHalfW;
    if (p.y > kHalfH) p.y -= 2 * kHalfH;
    if (p.y < -kHalfH) p.y += 2 * kHalfH;
    gameObject().SetPosition(p);
  }
  void OnTriggerEnter(engine::Collider&) override { ++hits; }
  // Asks for every tag, so that overlaps between drifters are reported whatever they are tagged.
  void ListTriggerTags(engine::TriggerTags& out) const override { out.every = true; }
};

const engine::Template kDrifter{"drifter", [](engine::GameObject& o) {
                                  o.AddComponent<engine::Collider>(engine::ColliderShape::Circle,
                                                                   engine::Vec2{kRadius, kRadius});
                                  o.AddComponent<engine::Rigidbody>();
                                  o.AddComponent<Drifter>();
                                }};

engine::GameObject& SpawnDrifter(engine::Engine& e) {
  engine::GameObject& o =
      e.Spawn(kDrifter, {e.random.Range(-kHalfW, kHalfW), e.random.Range(-kHalfH, kHalfH), 0});
  o.GetComponent<engine::Rigidbody>()->SetVelocity({e.random.Range(-2.0f, 2.0f), e.random.Range(-3.0f, 3.0f)});
  return o;
}

void BM_EngineFrame1000(benchmark::State& state) {
  engine::Engine e(1);
  std::vector<engine::Handle<engine::GameObject>> live;
  for (int i = 0; i < kObjects; ++i) live.push_back(SpawnDrifter(e).GetHandle());
  // Two seconds of game time, 120 frames at 1/60, run untimed so that start-up work stays out of
  // the figures.
  for (int i = 0; i < 120; ++i) e.Frame(1.0 / 60.0);
  std::size_t oldest = 0;
  for (auto _ : state) {
    // One spawn and one destroy per frame: 60 of each per second of game time.
    live.push_back(SpawnDrifter(e).GetHandle());
    // The list gains one handle and oldest moves on by one per pass, so the index stays in range
    // and the crowd returns to 1000 before each frame. After the first 1000 passes the drifters
    // destroyed are ones spawned in this loop. Handles are kept rather than pointers because the
    // entries before oldest refer to destroyed objects.
    if (auto* o = live[oldest].Get()) e.Destroy(*o);
    ++oldest;
    e.Frame(1.0 / 60.0);
  }
  state.counters["objects"] = static_cast<double>(e.ObjectCount());
}
BENCHMARK(BM_EngineFrame1000)->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStep1000(benchmark::State& state) {
  b2World world(b2Vec2(0, 0));
  world.SetAllowSleeping(false);
  engine::Random r(1);
  std::vector<b2Body*> bodies;
  for (int i = 0; i < kObjects; ++i) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position.Set(r.Range(-kHalfW, kHalfW), r.Range(-kHalfH, kHalfH));
    bd.linearVelocity.Set(r.Range(-2.0f, 2.0f), r.Range(-3.0f, 3.0f));
    b2Body* b = world.CreateBody(&bd);
    // A shape on the stack is enough, since CreateFixture clones it into the fixture.
    b2CircleShape c;
    c.m_radius = kRadius;
    b2FixtureDef fd;
    fd.shape = &c;
    fd.isSensor = true;
    b->CreateFixture(&fd);
    bodies.push_back(b);
  }
  for (auto _ : state) {
    world.Step(0.02f, 1, 1);
    for (b2Body* b : bodies) {
      b2Vec2 p = b->GetPosition();
      if (p.x > kHalfW || p.x < -kHalfW || p.y > kHalfH || p.y < -kHalfH) {
        // Same shift as in Drifter, but done only for bodies that are outside: y = -10.3 becomes
        // 9.7.
        p.x = p.x > kHalfW ? p.x - 2 * kHalfW : p.x < -kHalfW ? p.x + 2 * kHalfW : p.x;
        p.y = p.y > kHalfH ? p.y - 2 * kHalfH : p.y < -kHalfH ? p.y + 2 * kHalfH : p.y;
        b->SetTransform(p, 0);
      }
    }
  }
}
BENCHMARK(BM_BareBox2DStep1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
