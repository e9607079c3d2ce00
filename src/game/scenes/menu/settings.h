#pragma once
// Settings: the switches of the settings page, each an "on" and an "off" look, bound to
// vibration, sound, the how-to-play button and signing in to the game-services platform (kept in
// the save), and to the colour symbols and reduced flashing (kept in the preferences file).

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
  Object colourAidOn, colourAidOff;
  Object reducedFlashOn, reducedFlashOff;
  Object howToPlayButton;
  Object placeholder;  // the extra object of the switches that have none

  void Start() override;

  void PhoneVibrationOnOff();
  void PhoneSoundOnOff();
  void HowToPlayOnOff();
  void GooglePlayOnOff();
  void ColourAidOnOff();
  void ReducedFlashOnOff();

  void ChangeButtonPhase(bool buttonPhase, const Object& buttonOn, const Object& buttonOff, const Object& extraButton,
                         int buttonNumber);
  void LoadButtonsOnStart(bool buttonPhase, const Object& buttonOn, const Object& buttonOff, const Object& extraButton);
};
