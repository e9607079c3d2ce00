#include "game/scenes/menu/main_menu_sc.h"

#include "engine/engine.h"
#include "game/level/button_handler.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/level_up_rule.h"
#include "game/state/player_stats.h"
#include "game/state/save_manager.h"

void MainMenuSc::Start() {
  CheckTotalLevelPassCont();
  DisplayIfPlayerIsLoggedIntoGPGS();
}

void MainMenuSc::Update() {
  CheckTotalLevelPassCont();
  DisplayIfPlayerIsLoggedIntoGPGS();
}

void MainMenuSc::CheckTotalLevelPassCont() {
  auto& lf = LevelFinishTrueFalse;
  if (lf.totalLevelPassCount == 0 && !lf.totalLevelPassCountNotZero) {
    // Reward formulas multiply by the count, so a new player starts with a placeholder 1.
    lf.totalLevelPassCount = 1;
    lf.totalLevelPassCountNotZero = true;
    SaveManager::saveAfterAction = true;
  } else if (lf.totalLevelPassCount == 2 && lf.totalLevelPassCountNotZero) {
    lf.totalLevelPassCount = 1;
    lf.totalLevelPassCountNotZero = false;
    SaveManager::saveAfterAction = true;
  }
}

void MainMenuSc::SettleProgressAsTheMenuDoes() {
  CheckTotalLevelPassCont();
  ButtonHandler::StartNewCycleIfAllPassed();
  ApplyLevelUp(PlayerStats);
}

void MainMenuSc::DisplayIfPlayerIsLoggedIntoGPGS() {
  const bool signedIn = engine().services.gameServices->IsAuthenticated();
  if (engine::GameObject* on = GPGSOnline.Get()) on->SetActive(signedIn);
  if (engine::GameObject* off = GPGSOffline.Get()) off->SetActive(!signedIn);
}
