#pragma once
// NeonAttack04LeftSc and NeonAttack04RightSc: boss 04's zig-zag neon arrows, one implementation
// driven by kNeonAttack04Routes. An arrow runs down its ladder of eight waypoints, turning its
// picture at each, then falls; whenever the ship comes within kDartReach below the boss it darts
// at the ship and goes 3 s later.

#include <array>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "game/bosses/numbered_component.h"
#include "game/state/tags.h"
#include "game/bosses/leaves_at_bottom_edge.h"

struct NeonAttack04Step {
  std::string_view waypoint;  // object name
  float arrivalDegrees;       // the picture's turn once the waypoint is reached
};
using NeonAttack04Route = std::array<NeonAttack04Step, 8>;

inline constexpr std::array<NeonAttack04Route, 2> kNeonAttack04Routes{{
    {{{names::kGameBoss04NeonAttackPos01, -90},
      {names::kGameBoss04NeonAttackPos02Left, 0},
      {names::kGameBoss04NeonAttackPos03, 90},
      {names::kGameBoss04NeonAttackPos04, 0},
      {names::kGameBoss04NeonAttackPos05, -90},
      {names::kGameBoss04NeonAttackPos06, 0},
      {names::kGameBoss04NeonAttackPos07, 90},
      {names::kGameBoss04NeonAttackPos08, 0}}},
    {{{names::kGameBoss04NeonAttackPos01, 90},
      {names::kGameBoss04NeonAttackPos02Right, 0},
      {names::kGameBoss04NeonAttackPos04, -90},
      {names::kGameBoss04NeonAttackPos03, 0},
      {names::kGameBoss04NeonAttackPos06, 90},
      {names::kGameBoss04NeonAttackPos05, 0},
      {names::kGameBoss04NeonAttackPos08, -90},
      {names::kGameBoss04NeonAttackPos07, 0}}},
}};

class NeonAttack04Move : public LeavesAtBottomEdge {
 public:
  using Object = engine::Handle<engine::GameObject>;
  explicit NeonAttack04Move(int number) : route(kNeonAttack04Routes.at(static_cast<std::size_t>(number - 1))) {}

  static constexpr float kWaypointStep = 0.15f;  // units per frame
  static constexpr engine::Vec2 kFallVelocity{0, -10};
  static constexpr float kDartReach = 6;  // below the boss
  static constexpr float kDartSpeed = 20;
  static constexpr double kDartLifetime = 3;

  const NeonAttack04Route& route;
  engine::Rigidbody* body = nullptr;
  // moveTowardsPos01 … 08 and neonAttackPos01 … 08, in route order: the first flag marks the
  // first waypoint reached, the others the leg towards their waypoint under way.
  std::array<bool, 8> moveTowardsPos{};
  std::array<Object, 8> neonAttackPos;
  bool moveDown = false;
  Object player;
  Object boss04;
  float moveSpeed = kWaypointStep;
  bool attackPlayer = false;  // the arrow has darted
  float angle = 0, adjustedAngle = 0;

  void Start() override;
  void Update() override;

 private:
  void RunLeg();
  void Dart(engine::Vec2 ship);
  int leg_ = 0;  // the waypoint under way; 8 once it falls
};

template <int N>
using NeonAttack04Of = Numbered<NeonAttack04Move, N>;

using NeonAttack04LeftSc = NeonAttack04Of<1>;
using NeonAttack04RightSc = NeonAttack04Of<2>;

// neonArrowLeft, neonArrowRight (numbers 1, 2): a bright arrow with a glow.
engine::Template NeonAttack04Template(int number);
