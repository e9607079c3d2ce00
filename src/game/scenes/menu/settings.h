#pragma once
// Settings: the four switches of the settings page, each an "on" and an "off" look, bound to
// vibration, sound, the how-to-play button and signing in to the game-services platform.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class Settings : public engine::Behaviour {
 public:
  using Object = engine::Handle<engine::GameObject>;
  Object vibrationOn, vibrationOff;
  Object soundOn, soundOff;
  Object howToPlayOn, howToPlayOff;
  Object googlePlayOn, googlePlayOff;
  Object howToPlayButton;
  Object placeholder;  // the extra object of the switches that have none

  void Start() override;

  void PhoneVibrationOnOff();
  void PhoneSoundOnOff();
  void HowToPlayOnOff();
  void GooglePlayOnOff();

  void ChangeButtonPhase(bool buttonPhase, const Object& buttonOn, const Object& buttonOff, const Object& extraButton,
                         int buttonNumber);
  void LoadButtonsOnStart(bool buttonPhase, const Object& buttonOn, const Object& buttonOff, const Object& extraButton);
};
