#pragma once
// FPS: a frames-per-second counter that runs on real time, so it keeps counting while paused.

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"

class FPS : public engine::Behaviour {
 public:
  engine::Handle<engine::Label> _fpsText;
  float _hudRefreshRate = 0.1f;
  float _timer = 0;  // unscaled time of the next refresh

  void Update() override;
};
