#include "game/player/keyboard_contols.h"

#include "engine/engine.h"
#include "game/state/level_run.h"

void KeyboardContols::Start() { player = gameObject().GetComponent<engine::Rigidbody>(); }

void KeyboardContols::Update() {
  moveSpeed = LevelRun.glueDetected ? kGluedSpeed : kSpeed;
  if (!player) return;
  if (LevelRun.playerCanMove) {
    const engine::InputState& in = engine().input;
    moveDirection = engine::Vec2{in.GetAxisRaw("Horizontal"), in.GetAxisRaw("Vertical")}.Normalized();
    player->SetVelocity(moveDirection * moveSpeed);
  } else {
    // The last frame's direction once more: the ship stops a frame after movement is taken away.
    player->SetVelocity(moveDirection * moveSpeed);
    moveDirection = {};
  }
}
