#include "game/level/you_win_bg.h"

#include "engine/sequence.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/level_run.h"

std::string TimerText(int seconds) { return std::to_string(seconds) + "/100"; }

void YouWinBg::Start() { StartSequence(CountSeconds()); }

engine::Sequence YouWinBg::CountSeconds() {
  while (true) {
    co_await engine::Wait(1);
    // Tested after the wait, so the second during which the level is won is not counted.
    if (LevelFinishTrueFalse.playerFinishLevel) co_return;
    gameTimer += 1;
  }
}

void YouWinBg::Update() {
  if (engine::Label* label = timeLevelFinishText.Get()) label->SetText(TimerText(gameTimer));
  if (LevelFinishTrueFalse.moveMoneyScTextToMiddle && number == 0) {
    number = 1;
    LevelRun.timeStore = gameTimer;
    if (engine::GameObject* t = timer.Get()) t->SetActive(false);
  }
  if (gameTimer > 100) LevelRun.moveDoubleSpeed = true;
}
