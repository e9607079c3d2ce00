#include "game/player/player_movement.h"

#include "engine/engine.h"
#include "game/state/level_run.h"

void PlayerMovement::Awake() { engine().time.targetFrameRate = kFrameRate; }

void PlayerMovement::Update() {
  if (LevelRun.pauseUnPauseGame) return;
  if (!LevelRun.playerCanMove) return;
  const engine::InputState& in = engine().input;
  if (in.TouchCount() == 0) return;
  const engine::Touch& touch = in.GetTouch(0);
  const engine::Vec2 point = engine().camera.ScreenToWorldPoint(touch.position, in.screenWidth, in.screenHeight).XY();
  engine::GameObject& ship = gameObject();
  const engine::Vec2 at = ship.Position().XY();
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      deltaX = point.x - at.x;
      deltaY = point.y - at.y;
      deltaXY = {deltaX, deltaY};
      break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      ship.SetPosition(engine::MoveTowards(at, point - deltaXY, LevelRun.glueDetected ? kGluedStep : kStep));
      break;
    case engine::TouchPhase::Ended:
      ship.SetPosition(at);
      break;
    case engine::TouchPhase::Canceled:
      break;
  }
}
