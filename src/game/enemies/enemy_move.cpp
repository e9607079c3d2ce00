/*
 * Keeps a bubble at constant velocity and changes its course at the field edges. Start sends it
 * upward, the top edge turns it down, the side edges redraw only the sideways speed, and the
 * bottom edge moves it back up.
 */
#include "game/enemies/enemy_move.h"

#include "engine/engine.h"
#include "game/state/field_layout.h"
#include "game/state/tags.h"

namespace {

// Sideways speed by draw value -3 … 2; a draw never yields 0 speed.
float SidewaysSpeed(int draw) {
  switch (draw) {
    case -3: return -1.6f;
    case -2: return -1.2f;
    case -1: return -0.8f;
    case 0: return 0.8f;
    case 1: return 1.2f;
    // Takes draw 2, the highest, as Range leaves out its upper bound.
    default: return 1.6f;
  }
}

}  // namespace

void EnemyMove::Start() {
  speed1 = moveDoubleSpeed ? kRiseSpeedDouble : kRiseSpeed;
  MoveLeftOrRight();
  // Must come before ApplyVelocity, which does nothing without a body.
  enemy = gameObject().GetComponent<engine::Rigidbody>();
  ApplyVelocity();
}

void EnemyMove::MoveLeftOrRight() { xPos = SidewaysSpeed(engine().random.Range(-3, 3)); }
void EnemyMove::PushToRight() { xPos = SidewaysSpeed(engine().random.Range(0, 3)); }
void EnemyMove::PushToLeft() { xPos = SidewaysSpeed(engine().random.Range(-3, 0)); }

void EnemyMove::ApplyVelocity() {
  if (enemy) enemy->SetVelocity({xPos, speed1});
}

void EnemyMove::OnTriggerEnter(engine::Collider& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == tags::kTopEnemyVelocityDown) {
    MoveLeftOrRight();
    // Fast mode is read here and in Start only, so a bubble in flight keeps its speed until it
    // next meets the top edge.
    speed1 = moveDoubleSpeed ? kFallSpeedDouble : kFallSpeed;
    ApplyVelocity();
  } else if (tag == tags::kLeftEnemyColPushRight) {
    PushToRight();
    ApplyVelocity();
  } else if (tag == tags::kRightEnemyColPushLeft) {
    PushToLeft();
    ApplyVelocity();
  } else if (tag == tags::kBottomEnemyTeleportUp) {
    // Back to the spawn height; the velocity is left alone, so it keeps falling.
    const float x = static_cast<float>(engine().random.Range(-2, 2));
    const engine::GameObject* marker = spawnPos1.Get();
    // The marker supplies height and depth, never x.
    const engine::Vec3 at = marker ? marker->Position() : engine::Vec3{0, field::kSpawnLineY, 0};
    gameObject().SetPosition({x, at.y, at.z});
  }
}
