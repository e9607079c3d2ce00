#include "game/scenes/menu/go_back_main_scene.h"

#include "engine/engine.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/save_manager.h"

void GoBackMainScene::GoBack() {
  SaveManager::saveAfterAction = true;
  StartSequence(LoadMain());
}

engine::Sequence GoBackMainScene::LoadMain() {
  co_await engine::Wait(kDelay);
  engine().LoadScene(LevelFinishTrueFalse.sceneMain);
}
