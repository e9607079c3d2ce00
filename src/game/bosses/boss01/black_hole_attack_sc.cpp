#include "game/bosses/boss01/black_hole_attack_sc.h"

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss_hazards.h"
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
    // The remainder keeps the angle between -360 and 360, so it does not grow over time and lose
    // float precision. A frame of 0.02 s turns the rim by 4.4 degrees.
    e.z = std::fmod(e.z + kDegreesPerSecond * engine().time.deltaTime, 360.0f);
    gameObject().SetLocalEuler(e);
  }
};

}  // namespace

void BuildBlackHoleBody(engine::GameObject& o) {
  using black_hole::kDrawRadius;
  o.AddComponent<engine::Collider>(engine::ColliderShape::Circle,
                                   engine::Vec2{black_hole::kPullRadius, black_hole::kPullRadius});

  AddHazardPicture(o, "blackHoleSwirl", BossHazards().blackHoleSwirl, {2 * kDrawRadius, 2 * kDrawRadius}, 12)
      .AddComponent<BlackHoleSwirl>();

  engine::GameObject& middle = o.AddChild(std::string(tags::kBlackHoleMiddle));
  BuildHazardBody(middle, BossHazards().blackHoleMiddle);
}
