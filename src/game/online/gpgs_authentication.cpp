#include "game/online/gpgs_authentication.h"

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/feedback/alert_texts.h"
#include "game/online/leaderboard_report.h"
#include "game/feedback/menu_feedback.h"
#include "game/state/player_stats.h"

void GPGSAuthentication::Awake() {
  if (instance) {
    duplicate_ = true;
    engine().Destroy(gameObject());
    return;
  }
  instance = engine::GameObject::HandleOf(this);
  gameObject().dontDestroyOnLoad = true;
}

void GPGSAuthentication::Start() {
  if (!duplicate_) StartGooglePlayServices();
}

void GPGSAuthentication::StartGooglePlayServices() {
  if (!PlayerStats.googlePlayOnOff) return;
  engine::Engine& e = engine();
  if (e.services.network->Reachability() == engine::NetworkReachability::NotReachable) {
    ShowMenuAlert(alert_texts::kCheckInternet);
    return;
  }
  engine::IGameServices* services = e.services.gameServices;
  services->Initialize();
  services->SetDebugLog(true);
  services->Activate();
  // The platform may answer after this keeper is gone; the engine outlives both.
  services->Authenticate([&e, services](bool success) {
    if (!success) {
      // Refused or unreachable, an online board says why; a platform stand-in says nothing.
      const std::string problem = services->SignInProblem();
      if (problem.empty()) return;
      game::Events().Write(e, "sign_in_failed", {{"reason", problem}});
      ShowMenuAlert(problem);
      return;
    }
    game::Events().Write(e, "signed_in", {{"user", services->LocalUserId()}});
    ReportLevelsPassed(e);
  });
}
