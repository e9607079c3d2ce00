#pragma once
// With --campaign: once a minute of game time, the live object count and the resident memory go
// to the event log, so a long run shows whether either grows. It survives scene changes.

#include "engine/behaviour.h"
#include "engine/sequence.h"

class SoakSampler : public engine::Behaviour {
 public:
  static constexpr float kPeriodSeconds = 60;

  void Awake() override;
  void Start() override;

 private:
  engine::Sequence Count();
};
