#include "game/level/retry_button.h"

#include "engine/engine.h"
#include "game/level/button_handler.h"
#include "game/state/level_finish_true_false.h"

void RetryButton::RetryB() {
  ButtonHandler::ResetLevelBeforeStart();
  engine().LoadScene(LevelFinishTrueFalse.sceneGame);
}
