#include "game/player/player_movement.h"

#include <cmath>

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/state/level_run.h"

namespace {
constexpr double kTravelWindow = 1.0;
constexpr double kWindowEpsilon = 1e-6;
}  // namespace

void PlayerMovement::Awake() { engine().time.targetFrameRate = kFrameRate; }

void PlayerMovement::ReportTravel() {
  if (travelled_ == 0 || engine().time.time - windowStart_ + kWindowEpsilon < kTravelWindow) return;
  game::Events().Write(engine(), "ship_moved", {{"distance", std::round(travelled_ * 100) / 100}});
  travelled_ = 0;
}

void PlayerMovement::Update() {
  ReportTravel();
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
    case engine::TouchPhase::Stationary: {
      const engine::Vec2 to = engine::MoveTowards(at, point - deltaXY, LevelRun.glueDetected ? kGluedStep : kStep);
      if (to != at) {
        if (travelled_ == 0) windowStart_ = engine().time.time;
        travelled_ += static_cast<double>((to - at).Length());
      }
      ship.SetPosition(to);
      break;
    }
    case engine::TouchPhase::Ended:
      ship.SetPosition(at);
      break;
    case engine::TouchPhase::Canceled:
      break;
  }
}
