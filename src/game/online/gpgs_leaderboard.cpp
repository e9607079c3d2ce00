#include "game/online/gpgs_leaderboard.h"

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/menu_feedback.h"
#include "game/feedback/sound_attach_to_button.h"

bool GPGSLeaderboard::SignedInOrRefuse() {
  engine::Services& s = engine().services;
  if (s.gameServices->IsAuthenticated()) {
    if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->ButtonSound();
    return true;
  }
  if (s.network->Reachability() != engine::NetworkReachability::NotReachable) {
    RefusePress(engine(), alert_texts::kSignInForLeaderboard);
  } else {
    // Offline the message comes without the denied sound.
    ShowMenuAlert(alert_texts::kCheckInternet);
    game::Events().Write(engine(), "denied", {{"message", alert_texts::kCheckInternet}});
  }
  return false;
}

void GPGSLeaderboard::OpenLeaderboard() {
  if (!SignedInOrRefuse()) return;
  SetActive(blackBackgroundButton, true);
  SetActive(leaderBoardTop3, true);
}

void GPGSLeaderboard::OpenFullLeaderBoard() {
  if (SignedInOrRefuse()) engine().services.gameServices->ShowLeaderboardUI();
}

void GPGSLeaderboard::CloseLeaderboard() {
  SetActive(leaderBoardTop3, false);
  SetActive(blackBackgroundButton, false);
}
