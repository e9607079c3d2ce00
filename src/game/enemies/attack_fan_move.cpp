/*
 * Gives each fan member its fixed velocity, once or every frame by its family's rule, and turns a
 * kind and member known at run time into the matching mover class.
 */
#include "game/enemies/attack_fan_move.h"

#include <utility>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "game/state/tags.h"

// Stores the body through body_ into the family's own field; if there is none, both methods leave
// the velocity alone.
void AttackFanMove::Start() {
  *body_ = gameObject().GetComponent<engine::Rigidbody>();
  if (family.rule == FanVelocityRule::SetOnce && *body_) (*body_)->SetVelocity(Velocity());
}

void AttackFanMove::Update() {
  if (family.rule == FanVelocityRule::SetEveryFrame && *body_) (*body_)->SetVelocity(Velocity());
}

namespace {
template <AttackFanKind K, int... N>
AttackFanMove& AddOf(engine::GameObject& o, int member, std::integer_sequence<int, N...>) {
  using Adder = AttackFanMove& (*)(engine::GameObject&);
  // One adder per member class: member 3 uses kAdders[2], which adds class 3. Members outside 1 …
  // 5 would index past the table.
  static constexpr Adder kAdders[] = {
      [](engine::GameObject& g) -> AttackFanMove& { return g.AddComponent<AttackFanMoveOf<K, N + 1>>(); }...};
  return kAdders[member - 1](o);
}
}  // namespace

AttackFanMove& AddAttackFanMove(engine::GameObject& o, AttackFanKind kind, int member) {
  constexpr auto kMembers = std::make_integer_sequence<int, 5>{};
  switch (kind) {
    case AttackFanKind::Lightning: return AddOf<AttackFanKind::Lightning>(o, member, kMembers);
    case AttackFanKind::Glue: return AddOf<AttackFanKind::Glue>(o, member, kMembers);
    case AttackFanKind::Pink: break;
  }
  return AddOf<AttackFanKind::Pink>(o, member, kMembers);
}
