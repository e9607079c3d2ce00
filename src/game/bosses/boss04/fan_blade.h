#pragma once
// SpecialAttSc01 … SpecialAttSc07: the seven spinning members of boss 04's special attack fan,
// one implementation driven by kSpecialAtts. Each turns and flies at its own velocity until the
// bottom edge; it watches the boss's defeat only on its first frame.

#include <array>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "game/bosses/numbered_component.h"
#include "game/bosses/leaves_at_bottom_edge.h"
#include "game/state/tags.h"

struct SpecialAttRow {
  float turnDegrees;      // per frame, about the axis facing the viewer
  engine::Vec2 velocity;  // units per second
};

inline constexpr std::array<SpecialAttRow, 7> kSpecialAtts{{
    {-10, {12, -10}},
    {10, {8, -10}},
    {-10, {4, -10}},
    {10, {0, -10}},
    {-10, {-4, -10}},
    {10, {-8, -10}},
    {-10, {-12, -10}},
}};

class SpecialAttMove : public LeavesAtBottomEdge {
 public:
  explicit SpecialAttMove(int number) : row(kSpecialAtts.at(static_cast<std::size_t>(number - 1))) {}

  const SpecialAttRow& row;
  engine::Rigidbody* body = nullptr;

  void Start() override;
  void Update() override;
};

template <int N>
using SpecialAttOf = Numbered<SpecialAttMove, N>;

using SpecialAttSc01 = SpecialAttOf<1>;
using SpecialAttSc02 = SpecialAttOf<2>;
using SpecialAttSc03 = SpecialAttOf<3>;
using SpecialAttSc04 = SpecialAttOf<4>;
using SpecialAttSc05 = SpecialAttOf<5>;
using SpecialAttSc06 = SpecialAttOf<6>;
using SpecialAttSc07 = SpecialAttOf<7>;

// SpBoss0401 … SpBoss0407 (numbers 1 … 7): a spinning blade, lethal to the ship.
engine::Template SpecialAttTemplate(int number);
