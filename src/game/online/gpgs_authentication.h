#pragma once
// GPGSAuthentication: the one sign-in keeper. It survives scene changes and signs in to the
// game-services platform once per run, and again when the sign-in button asks, but only while
// the sign-in setting is on.

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "game/state/process_statics.h"

class GPGSAuthentication : public engine::Behaviour {
 public:
  static inline engine::Handle<GPGSAuthentication> instance;

  void Awake() override;
  void Start() override;

  void StartGooglePlayServices();

 private:
  bool duplicate_ = false;
};

inline const StaticsReset kGPGSAuthenticationReset{[] { GPGSAuthentication::instance.Reset(); }};
