#pragma once
// The black hole shared by boss 01's fan and the black bubble's drop: its body (a dark core with
// a swirling rim, the lethal centre) and BlackHoleAttackSc, the pull that drags the ship in.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/physics_world.h"
#include "game/state/tags.h"

// Pulls an overlapping ship towards the hole by at most kPullStep per physics step, and removes
// its object kLifeSeconds after its first frame.
class BlackHoleAttackSc : public engine::Behaviour {
 public:
  static constexpr double kLifeSeconds = 10;
  static constexpr float kPullStep = 0.1f;

  engine::Handle<engine::GameObject> player;  // the ship while it is being pulled

  void Start() override;
  void OnTriggerStay(engine::Collider& other) override;
  void ListTriggerTags(engine::TriggerTags& out) const override { out.Add(tags::kPlayer); }

 private:
  engine::Sequence DestroyAfterLife();
};

namespace black_hole {

inline constexpr float kDrawRadius = 0.9f;
// The pull reaches as far as the swirl is drawn; the centre is much smaller than the core.
inline constexpr float kPullRadius = 0.9f;
inline constexpr float kMiddleRadius = 0.3f;

}  // namespace black_hole

// Builds the body onto `o` (typically inside a template's build): the pull collider on `o`, the
// swirling rim and a child tagged "blackHoleMiddle" with the core's look and the lethal collider.
// It adds no behaviour and no rigidbody: templates add BlackHoleAttackSc and their own movement.
void BuildBlackHoleBody(engine::GameObject& o);
