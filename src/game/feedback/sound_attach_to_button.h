#pragma once
// SoundAttachToButton: ready-made button, refusal, pop and skill sounds that respect the sound
// and vibration settings.

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "game/state/process_statics.h"

class SoundAttachToButton : public engine::Behaviour {
 public:
  static inline engine::Handle<SoundAttachToButton> instance;

  void Start() override;

  void PlayButtonSound();
  void ButtonSound();
  void DeniedButtonSound();
  void PlayPopSound();
  void PlayUseSkillSound();
};

inline const StaticsReset kSoundAttachToButtonReset{[] { SoundAttachToButton::instance.Reset(); }};
