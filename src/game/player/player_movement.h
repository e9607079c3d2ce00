#pragma once
// PlayerMovement: drags the ship with the finger, keeping the offset it had at touch-down.

#include "engine/behaviour.h"
#include "engine/math.h"

class PlayerMovement : public engine::Behaviour {
 public:
  // Steps per frame, tuned to 60 frames per second.
  static constexpr float kStep = 2.0f;
  static constexpr float kGluedStep = 0.2f;
  static constexpr int kFrameRate = 60;

  float deltaX = 0;
  float deltaY = 0;
  engine::Vec2 deltaXY;

  void Awake() override;
  void Update() override;

 private:
  // `ship_moved` once a second of game time while a finger drags the ship: how far it went.
  void ReportTravel();
  double travelled_ = 0;
  double windowStart_ = 0;
};
