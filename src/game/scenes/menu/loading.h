#pragma once
// Loading: the loader of the first scene; sets the frame rate and loads the main menu in the background.

#include "engine/behaviour.h"

class Loading : public engine::Behaviour {
 public:
  static constexpr int kTargetFrameRate = 60;

  void Awake() override;
  void Start() override;
};
