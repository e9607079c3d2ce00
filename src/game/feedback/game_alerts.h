#pragma once
// GameAlerts: the alert banner. A message shows for 2 s between an opening and a closing flourish;
// a new message replaces the one on screen and restarts the timing.

#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "game/state/process_statics.h"

class GameAlerts : public engine::Behaviour {
 public:
  static inline engine::Handle<GameAlerts> instance;

  engine::Handle<engine::GameObject> alertStart;
  engine::Handle<engine::GameObject> middleText;  // turned edge-on to hide, never deactivated
  engine::Handle<engine::GameObject> alertEnd;

  void Awake() override;
  // Shows a message that came while no banner was up.
  void Start() override;

  void MainAlertBody(const std::string& alertText);
  // Shows the message on the banner, or keeps it for the next banner when none is up (a save
  // found damaged in the loading scene, a write that failed between scenes).
  static void ShowOrHold(const std::string& alertText);
  static inline std::string heldAlert;
  void GPGSFailedToSignInAlert();
  // The sign-in button: says why it cannot sign in, or asks the keeper to.
  void GPGSYouAlreadySignedIn();
  // Set by the scene: asks the sign-in keeper to sign in. The keeper shows its messages here, so
  // the banner reaches it only through this.
  std::function<void()> startSignIn;

  static constexpr double kFlourishSeconds = 0.1;
  static constexpr double kMessageSeconds = 2.0;

 private:
  engine::Sequence ShowMessage();
  void TurnMiddleText(bool faceOn);
};

inline const StaticsReset kGameAlertsReset{[] {
  GameAlerts::instance.Reset();
  GameAlerts::heldAlert.clear();
}};
