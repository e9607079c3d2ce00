#include "game/feedback/game_alerts.h"

#include <utility>

#include "engine/engine.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/game_alert_text.h"

void GameAlerts::Awake() { instance = engine::GameObject::HandleOf(this); }

void GameAlerts::Start() {
  if (heldAlert.empty() || instance.Get() != this) return;
  MainAlertBody(std::exchange(heldAlert, {}));
}

void GameAlerts::ShowOrHold(const std::string& alertText) {
  if (GameAlerts* alerts = instance.Get(); alerts && alerts->gameObject().ActiveInHierarchy())
    alerts->MainAlertBody(alertText);
  else
    heldAlert = alertText;
}

void GameAlerts::TurnMiddleText(bool faceOn) {
  if (engine::GameObject* m = middleText.Get()) m->SetLocalEuler({0, faceOn ? 0.0f : 90.0f, 0});
}

void GameAlerts::MainAlertBody(const std::string& alertText) {
  if (GameAlertText* t = GameAlertText::instance.Get()) t->UpdateText(alertText);
  TurnMiddleText(true);
  SetActive(alertStart, false);
  SetActive(alertEnd, false);
  StopAllSequences();
  StartSequence(ShowMessage());
}

engine::Sequence GameAlerts::ShowMessage() {
  SetActive(alertStart, true);
  co_await engine::Wait(kFlourishSeconds);
  TurnMiddleText(true);
  co_await engine::Wait(kMessageSeconds);
  TurnMiddleText(false);
  SetActive(alertStart, false);
  SetActive(alertEnd, true);
  co_await engine::Wait(kFlourishSeconds);
  SetActive(alertEnd, false);
}

void GameAlerts::GPGSFailedToSignInAlert() { MainAlertBody(std::string(alert_texts::kSignInFailedHint)); }

void GameAlerts::GPGSYouAlreadySignedIn() {
  const engine::Services& s = engine().services;
  if (s.network->Reachability() == engine::NetworkReachability::NotReachable) {
    MainAlertBody(std::string(alert_texts::kCheckInternet));
  } else if (s.gameServices->IsAuthenticated()) {
    MainAlertBody(std::string(alert_texts::kAlreadySignedIn));
  } else if (startSignIn) {
    startSignIn();
  }
}
