#pragma once
// Shuriken01Move … Shuriken03Move: the three shurikens of boss 01, one implementation driven by
// kShurikens. Each rides on its marker, then flies 6 s at where the ship was and 6 s back.

#include <array>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "game/bosses/numbered_component.h"
#include "game/state/tags.h"

struct ShurikenRow {
  std::string_view marker;  // object name of its place on the boss
  double rideSeconds;       // how long it rides with the boss before the first attack
};

inline constexpr std::array<ShurikenRow, 3> kShurikens{{
    {names::k01ShurikenPosition, 8.0},
    {names::k02ShurikenPosition, 8.2},
    {names::k03ShurikenPosition, 8.4},
}};

class ShurikenMove : public engine::Behaviour {
 public:
  explicit ShurikenMove(int number) : row(kShurikens.at(static_cast<std::size_t>(number - 1))) {}

  static constexpr double kLegSeconds = 6;
  static constexpr float kTurnDegrees = 5;

  const ShurikenRow& row;
  engine::Handle<engine::GameObject> player;
  engine::Vec2 playerPositionAtThatTime;
  engine::Handle<engine::GameObject> shurikenOriginalPosition;  // kept for the scene; not used
  bool attackPlayer = false, goBackToBoss = false, getPlayerPositionAtThatTime = false;
  bool attackTimerStarted = false;
  engine::Handle<engine::GameObject> marker;
  bool followGameBossAtStart = false;  // the ride with the boss is over

  void Start() override;
  void Update() override;

 private:
  void MoveTowards(engine::Vec2 target);
  engine::Sequence Ride();
  engine::Sequence ReturnTimer();
  engine::Sequence AttackTimer();
};

template <int N>
using ShurikenMoveOf = Numbered<ShurikenMove, N>;

using Shuriken01Move = ShurikenMoveOf<1>;
using Shuriken02Move = ShurikenMoveOf<2>;
using Shuriken03Move = ShurikenMoveOf<3>;

// The template of shuriken `number` (1 … 3): its spinning look, lethal collider and mover.
engine::Template ShurikenTemplate(int number);
