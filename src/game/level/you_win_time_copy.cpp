#include "game/level/you_win_time_copy.h"

#include <string>

#include "game/level/you_win_bg.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/level_run.h"

void YouWinTimeCopy::Update() {
  if (shown_ || !LevelFinishTrueFalse.moveMoneyScTextToMiddle) return;
  shown_ = true;
  if (engine::Label* label = timeLevelFinishTextCopy.Get()) label->SetText(TimerText(LevelRun.gameTimer));
}
