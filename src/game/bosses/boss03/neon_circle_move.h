#pragma once
// NeonCircleMove01 … NeonCircleMove16: the sixteen pieces of boss 03's neon ring, one
// implementation driven by kNeonCirclePoints. A piece flies from the boss through its point on
// the ring, straight on, and goes at the bottom edge or the boss's defeat.

#include <array>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "game/bosses/numbered_component.h"
#include "game/state/tags.h"
#include "game/bosses/leaves_at_bottom_edge.h"

// Member N's target point, by object name.
inline constexpr std::array<std::string_view, 16> kNeonCirclePoints = names::kPoints;

class NeonCircleMove : public LeavesAtBottomEdge {
 public:
  // Far enough outside the field that no piece can come back into view.
  static constexpr float kGoneMargin = 4;

  explicit NeonCircleMove(int number) : pointName(kNeonCirclePoints.at(static_cast<std::size_t>(number - 1))) {}

  std::string_view pointName;
  engine::Rigidbody* neonCircle = nullptr;
  engine::Handle<engine::GameObject> point;

  void Start() override;
  void Update() override;
};

template <int N>
using NeonCircleMoveOf = Numbered<NeonCircleMove, N>;

using NeonCircleMove01 = NeonCircleMoveOf<1>;
using NeonCircleMove02 = NeonCircleMoveOf<2>;
using NeonCircleMove03 = NeonCircleMoveOf<3>;
using NeonCircleMove04 = NeonCircleMoveOf<4>;
using NeonCircleMove05 = NeonCircleMoveOf<5>;
using NeonCircleMove06 = NeonCircleMoveOf<6>;
using NeonCircleMove07 = NeonCircleMoveOf<7>;
using NeonCircleMove08 = NeonCircleMoveOf<8>;
using NeonCircleMove09 = NeonCircleMoveOf<9>;
using NeonCircleMove10 = NeonCircleMoveOf<10>;
using NeonCircleMove11 = NeonCircleMoveOf<11>;
using NeonCircleMove12 = NeonCircleMoveOf<12>;
using NeonCircleMove13 = NeonCircleMoveOf<13>;
using NeonCircleMove14 = NeonCircleMoveOf<14>;
using NeonCircleMove15 = NeonCircleMoveOf<15>;
using NeonCircleMove16 = NeonCircleMoveOf<16>;

// Ring piece `number` (1 … 16): a neon segment with a glow, tagged "neonProjectile".
engine::Template NeonCircleTemplate(int number);
