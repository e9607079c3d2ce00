#pragma once
// NeonAttackDown, NeonAttackLeft, NeonAttackRight: boss 01's neon arrows, one implementation
// driven by kNeonArrows. An arrow flies at its velocity in world axes and goes after its lifetime.

#include <array>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "game/bosses/numbered_component.h"

struct NeonArrowRow {
  std::string_view name;
  engine::Vec2 velocity;  // units per second, whatever the arrow's turn
  double lifetime;
};

inline constexpr std::array<NeonArrowRow, 3> kNeonArrows{{
    {"neonArrowDown", {0, -8}, 4.0},
    {"neonArrowLeft", {-8, 0}, 1.5},
    {"neonArrowRight", {8, 0}, 1.5},
}};

class NeonAttackMove : public engine::Behaviour {
 public:
  explicit NeonAttackMove(int number) : row(kNeonArrows.at(static_cast<std::size_t>(number - 1))) {}

  const NeonArrowRow& row;
  engine::Rigidbody* body = nullptr;

  void Start() override;
  void Update() override;

 private:
  bool destroyRequested_ = false;  // the first request counts
};

template <int N>
using NeonAttackOf = Numbered<NeonAttackMove, N>;

using NeonAttackDown = NeonAttackOf<1>;
using NeonAttackLeft = NeonAttackOf<2>;
using NeonAttackRight = NeonAttackOf<3>;

// neonArrowDown, neonArrowLeft, neonArrowRight (numbers 1 … 3): a bright line with a glow.
engine::Template NeonArrowTemplate(int number);
