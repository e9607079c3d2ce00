#pragma once
// BlackHole01 … BlackHole05: the five members of boss 01's black-hole fan, one implementation
// driven by kBlackHoles. Each keeps its velocity every frame and goes at the bottom edge or the
// boss's defeat; the pull (BlackHoleAttackSc) rides on the same object.

#include <array>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "game/bosses/numbered_component.h"
#include "game/state/tags.h"
#include "game/bosses/leaves_at_bottom_edge.h"

struct BlackHoleRow {
  engine::Vec2 spawnOffset;  // from the boss
  engine::Vec2 velocity;     // units per second
};

inline constexpr std::array<BlackHoleRow, 5> kBlackHoles{{
    {{0, 0}, {10, -15}},
    {{0, -0.5f}, {5, -15}},
    {{0, -1}, {0, -15}},
    {{0, -0.5f}, {-5, -15}},
    {{0, 0}, {-10, -15}},
}};

class BlackHoleMove : public LeavesAtBottomEdge {
 public:
  explicit BlackHoleMove(int number) : row(kBlackHoles.at(static_cast<std::size_t>(number - 1))) {}

  const BlackHoleRow& row;
  engine::Rigidbody* body = nullptr;

  void Start() override;
  void Update() override;
};

template <int N>
using BlackHoleOf = Numbered<BlackHoleMove, N>;

using BlackHole01 = BlackHoleOf<1>;
using BlackHole02 = BlackHoleOf<2>;
using BlackHole03 = BlackHoleOf<3>;
using BlackHole04 = BlackHoleOf<4>;
using BlackHole05 = BlackHoleOf<5>;

// blackHole01 … blackHole05: the body, the pull and the fan member's mover.
engine::Template BlackHoleFanTemplate(int number);
