#pragma once
// The movers of the three attack fans of five (lightning, glue, pink), written once: a family's
// row says how its members keep their velocity, the member's row says which velocity.

#include <array>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "game/state/tags.h"
#include "game/bosses/leaves_at_bottom_edge.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

enum class AttackFanKind { Lightning, Glue, Pink };

enum class FanVelocityRule {
  SetOnce,        // set before the first frame; the body does what it will afterwards
  SetEveryFrame,  // set again every frame, so that nothing can deflect or slow the member
};

struct AttackFanFamily {
  AttackFanKind kind;
  FanVelocityRule rule;
};

inline constexpr std::array<AttackFanFamily, 3> kAttackFanFamilies{{
    {AttackFanKind::Lightning, FanVelocityRule::SetOnce},
    {AttackFanKind::Glue, FanVelocityRule::SetEveryFrame},
    {AttackFanKind::Pink, FanVelocityRule::SetEveryFrame},
}};

// Member N (1 … 5) flies at row N − 1, in units per second: an arrow-head spreading downward,
// the outer members at 45 degrees from the vertical and the middle one straight down.
inline constexpr std::array<engine::Vec2, 5> kAttackFanVelocities{{{20, -20}, {10, -20}, {0, -20}, {-10, -20}, {-20, -20}}};

class AttackFanMove : public LeavesAtBottomEdge {
 public:
  AttackFanMove(const AttackFanFamily& family, int member, engine::Rigidbody** body)
      : family(family), member(member), body_(body) {}
  const AttackFanFamily& family;
  const int member;  // 1 … 5

  engine::Vec2 Velocity() const { return kAttackFanVelocities[static_cast<std::size_t>(member - 1)]; }

  void Start() override;
  void Update() override;

 private:
  engine::Rigidbody** body_;  // the family's own field for the object's physics body
};

// Each family names the body field its own way.
template <AttackFanKind K>
struct AttackFanBody;
template <>
struct AttackFanBody<AttackFanKind::Lightning> {
  engine::Rigidbody* lightningType = nullptr;
  engine::Rigidbody** Field() { return &lightningType; }
};
template <>
struct AttackFanBody<AttackFanKind::Glue> {
  engine::Rigidbody* glueType = nullptr;
  engine::Rigidbody** Field() { return &glueType; }
};
template <>
struct AttackFanBody<AttackFanKind::Pink> {
  engine::Rigidbody* pinkPrType = nullptr;
  engine::Rigidbody** Field() { return &pinkPrType; }
};

template <AttackFanKind K, int N>
class AttackFanMoveOf final : public AttackFanBody<K>, public AttackFanMove {
  static_assert(N >= 1 && N <= 5);

 public:
  AttackFanMoveOf() : AttackFanMove(kAttackFanFamilies[static_cast<int>(K)], N, AttackFanBody<K>::Field()) {}
};

using LightningMove01 = AttackFanMoveOf<AttackFanKind::Lightning, 1>;
using LightningMove02 = AttackFanMoveOf<AttackFanKind::Lightning, 2>;
using LightningMove03 = AttackFanMoveOf<AttackFanKind::Lightning, 3>;
using LightningMove04 = AttackFanMoveOf<AttackFanKind::Lightning, 4>;
using LightningMove05 = AttackFanMoveOf<AttackFanKind::Lightning, 5>;
using GluePrSC01 = AttackFanMoveOf<AttackFanKind::Glue, 1>;
using GluePrSC02 = AttackFanMoveOf<AttackFanKind::Glue, 2>;
using GluePrSC03 = AttackFanMoveOf<AttackFanKind::Glue, 3>;
using GluePrSC04 = AttackFanMoveOf<AttackFanKind::Glue, 4>;
using GluePrSC05 = AttackFanMoveOf<AttackFanKind::Glue, 5>;
using PinkPrSc01 = AttackFanMoveOf<AttackFanKind::Pink, 1>;
using PinkPrSc02 = AttackFanMoveOf<AttackFanKind::Pink, 2>;
using PinkPrSc03 = AttackFanMoveOf<AttackFanKind::Pink, 3>;
using PinkPrSc04 = AttackFanMoveOf<AttackFanKind::Pink, 4>;
using PinkPrSc05 = AttackFanMoveOf<AttackFanKind::Pink, 5>;

// Adds member N's mover of the family to a fan object.
AttackFanMove& AddAttackFanMove(engine::GameObject& o, AttackFanKind kind, int member);
