#include "game/tutorial/button_start_skip_tutorial.h"

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/level_run.h"
#include "game/state/player_stats.h"

void ButtonStartSkipTutorial::StartTutorial() {
  PlayerStats.playerBubbleCoinScore = 0;
  LevelRun.playerCanMove = true;
  engine().LoadScene(LevelFinishTrueFalse.sceneHowToPlay);
}

void ButtonStartSkipTutorial::SkipTutorial() {
  // Leaving after the finish panel is not a skip; the log says only how far a skipping player got.
  const bool finished = [&] {
    const engine::GameObject* panel = youWinBg.Get();
    return panel && panel->ActiveInHierarchy();
  }();
  if (!finished) game::Events().Write(engine(), "tutorial", {{"stage", "skipped"}, {"taps", LevelRun.timesTapedSc}});
  LevelRun.timesTapedSc = 0;
  ShowOpeningState();
  LevelRun.playerCanMove = true;
  LevelRun.htpPlayerCanShoot = true;
  PlayerStats.playerBubbleCoinScore = 0;
  engine().time.timeScale = 1;
  engine().LoadScene(LevelFinishTrueFalse.sceneMain);
}

void ButtonStartSkipTutorial::ShowOpeningState() {
  for (Object* o : {&blackBackgroundButton, &tutorialStartTextOff})
    if (engine::GameObject* g = o->Get()) g->SetActive(true);
  // Unset handles are skipped, so a scene that lacks some of these objects still works.
  for (Object* o : {&moneyScoreEx, &moneyScoreText, &timerEx, &timerText, &redPrButton, &redPrExText, &greenPrButton,
                    &greenPrExText, &shieldButton, &shieldExText, &player, &playerEx, &firstWaveText, &fWaveBEnemyEx,
                    &fWavePlEx, &youWinBg})
    if (engine::GameObject* g = o->Get()) g->SetActive(false);
}
