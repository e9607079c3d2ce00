#pragma once
// ButtonStartSkipTutorial: enters the tutorial from the main menu and leaves it for the menu.

#include <array>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class ButtonStartSkipTutorial : public engine::Behaviour {
 public:
  using Object = engine::Handle<engine::GameObject>;

  // The tutorial's objects, to put back as the tutorial opens: the first two shown, the rest hidden.
  Object blackBackgroundButton, tutorialStartTextOff;
  Object moneyScoreEx, moneyScoreText, timerEx, timerText, redPrButton, redPrExText, greenPrButton, greenPrExText,
      shieldButton, shieldExText, player, playerEx, firstWaveText, fWaveBEnemyEx, fWavePlEx, youWinBg;

  void StartTutorial();
  void SkipTutorial();
  // The welcome text and the tap button shown, everything else hidden: how the tutorial opens.
  void ShowOpeningState();
};
