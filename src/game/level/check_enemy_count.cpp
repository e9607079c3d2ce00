#include "game/level/check_enemy_count.h"

#include "engine/engine.h"
#include "game/daily/ads_manager.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/menu_feedback.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/state/reward.h"
#include "game/state/save_manager.h"

long long CheckEnemyCount::Target(int entry) {
  // Kills are not reduced by collecting, so the target is cumulative: at stage 3 it is 3000, and
  // collecting moves it to 4000.
  return static_cast<long long>(CensusStage(entry)) * destroyTargetNumber;
}

bool CheckEnemyCount::Ripe(int entry) { return CensusKills(entry) >= Target(entry); }

void CheckEnemyCount::Awake() { instance = engine::GameObject::HandleOf(this); }

void CheckEnemyCount::Update() {
  for (int e = 0; e < kCensusEntryCount; ++e) {
    const bool ripe = Ripe(e);
    // One dot serves all ten colours, and the flag keeps it from being switched on again every
    // frame. After a collect clears both, the next Update lights it again if another colour is
    // still ripe.
    if (ripe && !alertDotIsOn) {
      SetActive(alertDot, true);
      alertDotIsOn = true;
    }
    EntryButtons& b = buttons[e];
    SetActive(b.collectGrey, !ripe);
    SetActive(b.collectX3Grey, !ripe);
    SetActive(b.collect, ripe);
    SetActive(b.collectX3, ripe);
  }
}

void CheckEnemyCount::CollectButtonOf(int entry) {
  CensusStage(entry) += 1;
  CollectButton();
}

void CheckEnemyCount::CollectButton() {
  Pay(engine(), Reward::Gemstones, kStageGemstones, "census");
  TurnAlertDotOff();
  SaveManager::saveAfterAction = true;
}

void CheckEnemyCount::CollectButtonX3Of(int entry) {
  AdsManager* ads = AdsManager::instance.Get();
  if (!ads || !engine().services.advertising->IsReady(std::string(AdsManager::myPlacementId))) {
    RefusePress(engine(), NoAdvertMessage(engine()));
    return;
  }
  if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->PlayButtonSound();
  // Set before the advert opens, to mark which colour it is for; the stage is not raised here.
  ads->CensusFlag(entry) = true;
  ads->ShowRewardedVideo5();
}

void CheckEnemyCount::ColleckGreyButton() { RefusePress(engine(), alert_texts::kCensusGoalNotReached); }

void CheckEnemyCount::TurnAlertDotOff() {
  alertDotIsOn = false;
  SetActive(alertDot, false);
}
