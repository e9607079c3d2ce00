#include "game/bosses/boss01/black_hole_attack_sc.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/state/tags.h"

void BlackHoleAttackSc::Start() { StartSequence(DestroyAfterLife()); }

engine::Sequence BlackHoleAttackSc::DestroyAfterLife() {
  co_await engine::Wait(kLifeSeconds);
  engine().Destroy(gameObject());
}

void BlackHoleAttackSc::OnTriggerStay(engine::Collider& other) {
  if (other.gameObject().tag != tags::kPlayer) return;
  engine::GameObject* ship = engine().Find(other.gameObject().name);
  player = engine::GameObject::HandleOf(ship);
  if (!ship) return;
  const engine::Vec2 to = engine::MoveTowards(ship->Position().XY(), gameObject().Position().XY(), kPullStep);
  ship->SetPosition({to.x, to.y, 0});
}

namespace {

// Turns the rim so the hole reads as a swirl; scaled time, so it stands still in a pause.
class BlackHoleSwirl : public engine::Behaviour {
 public:
  static constexpr float kDegreesPerSecond = -220;
  void Update() override {
    engine::Vec3 e = gameObject().localEuler();
    e.z = std::fmod(e.z + kDegreesPerSecond * engine().time.deltaTime, 360.0f);
    gameObject().SetLocalEuler(e);
  }
};

// A pinwheel: long slanted edges from each arm's tip back to the inner radius read as a swirl.
engine::Shape SwirlRim() {
  engine::Shape s = engine::Shape::Of(engine::ShapeKind::Custom);
  constexpr int kArms = 9;
  constexpr float kStep = 2 * std::numbers::pi_v<float> / kArms;
  for (int i = 0; i < kArms; ++i) {
    const float a = static_cast<float>(i) * kStep;
    s.points.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    s.points.push_back({0.24f * std::cos(a + 0.8f * kStep), 0.24f * std::sin(a + 0.8f * kStep)});
  }
  s.fill = {200, 120, 255, 255};
  s.radialGradient = true;
  s.centerColor = {40, 0, 70, 255};
  s.glow = 0.15f;
  s.glowColor = {150, 70, 255, 110};
  return s;
}

engine::Shape Core() {
  engine::Shape s = engine::Shape::Of(engine::ShapeKind::Circle);
  s.fill = {10, 0, 20, 255};
  s.radialGradient = true;
  s.centerColor = {0, 0, 0, 255};
  s.outlineWidth = 0.06f;
  s.outline = {220, 170, 255, 255};
  return s;
}

}  // namespace

void BuildBlackHoleBody(engine::GameObject& o) {
  using black_hole::kDrawRadius;
  o.AddComponent<engine::Collider>(engine::ColliderShape::Circle,
                                   engine::Vec2{black_hole::kPullRadius, black_hole::kPullRadius});

  engine::GameObject& rim = o.AddChild("blackHoleSwirl");
  rim.AddComponent<engine::Sprite>(SwirlRim(), engine::Vec2{2 * kDrawRadius, 2 * kDrawRadius},
                                   engine::Color{255, 255, 255, 255}, 12);
  rim.AddComponent<BlackHoleSwirl>();

  engine::GameObject& middle = o.AddChild(std::string(tags::kBlackHoleMiddle));
  middle.tag = std::string(tags::kBlackHoleMiddle);
  middle.AddComponent<engine::Sprite>(Core(), engine::Vec2{0.9f * kDrawRadius, 0.9f * kDrawRadius},
                                      engine::Color{255, 255, 255, 255}, 13);
  middle.AddComponent<engine::Collider>(engine::ColliderShape::Circle,
                                        engine::Vec2{black_hole::kMiddleRadius, black_hole::kMiddleRadius});
}
