#pragma once
// HowToPlayLevelX: the tutorial's stage director. Each tap closes the explanation on screen and
// opens the next; the seventh tap sends the first wave of two bubbles, the eighth frees the ship,
// and the finish panel comes up once the wave is gone.

#include <array>

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/sequence.h"
#include "game/state/process_statics.h"

class HowToPlayLevelX : public engine::Behaviour {
 public:
  using Object = engine::Handle<engine::GameObject>;
  using Controller = engine::Handle<engine::Animator>;

  static inline engine::Handle<HowToPlayLevelX> instace;

  Object hTPSpawnPosition;
  Object blackBackgroundButton;
  bool finishTutorial = false;
  Object tutorialStartTextOff;
  Object moneyScoreEx, moneyScoreText;
  Object timerEx, timerText;
  Object redPrButton, redPrExText;
  Object greenPrButton, greenPrExText;
  Object shieldButton, shieldExText;
  Object player, playerEx;
  engine::Template blackEnemy, redEnemy;
  Object firstWaveText, fWaveBEnemyEx, fWavePlEx;
  Object youWinBg;
  Controller TutorialStart, BCScoreExplained, TimerExplained, RedSkillExplained, GreenSkillExplained, ShieldExplained,
      PlayerExplained, FwaveBEnemyEx, FWavePlEx;

  void Awake() override;
  void Update() override;

  void Press01();
  void Press02();
  void Press03();
  void Press04();
  void Press05();
  void Press06();
  void Press07();
  void Press08();
  void InstantiateEnemyWave1(const engine::Template& enemyName);
  engine::Sequence DisableAfterAnimation(Object gameOb);
  engine::Sequence Press07SecondStage();

  static constexpr double kCloseSeconds = 1.0;
  static constexpr float kSpawnHalfWidth = 2.0f;

  // One tap's row: what runs first, the explanations that close (deactivated 1 s later) with
  // their closing states, and what opens.
  struct Stage {
    void (HowToPlayLevelX::*before)();
    std::array<Object HowToPlayLevelX::*, 2> closing;
    std::array<Controller HowToPlayLevelX::*, 2> controllers;
    std::array<const char*, 2> closingStates;
    std::array<Object HowToPlayLevelX::*, 2> opening;
  };
  static const std::array<Stage, 8> kStages;

 private:
  void Run(const Stage& stage);
  void FreezeShip();
  void HideTapButton();
  void StartFight();
  bool finishedLogged_ = false;
};

inline const StaticsReset kHowToPlayLevelXReset{[] { HowToPlayLevelX::instace.Reset(); }};
