#include "game/online/win_submission.h"

#include <string>

#include "engine/engine.h"
#include "engine/replay.h"
#include "game/state/dev_options.h"
#include "game/feedback/menu_feedback.h"
#include "game/online/online_texts.h"

namespace game {

namespace {
const char* ResultName(engine::WinAnswer::Result r) {
  switch (r) {
    case engine::WinAnswer::Result::Accepted:
      return "accepted";
    case engine::WinAnswer::Result::Refused:
      return "refused";
    case engine::WinAnswer::Result::SignedOut:
      return "signed_out";
    case engine::WinAnswer::Result::Offline:
      break;
  }
  return "offline";
}
}  // namespace

void SendFirstWin(engine::Engine& engine, const engine::Replay& upToTheWin) {
  engine::IGameServices* services = engine.services.gameServices;
  if (!services->TakesWins()) return;
  // The engine outlives the services' answers; the scene may not.
  services->SubmitWin(engine::EncodeReplay(upToTheWin), [&engine](engine::WinAnswer a) {
    if (a.result == engine::WinAnswer::Result::Accepted) {
      Events().Write(engine, "online_submit",
                     {{"result", ResultName(a.result)}, {"status", a.status}, {"levels_passed", a.levelsPassed}});
      return;
    }
    Events().Write(engine, "online_submit", {{"result", ResultName(a.result)}, {"status", a.status}, {"message", a.message}});
    // Signed out, the player never asked for the board; nothing to say.
    if (a.result == engine::WinAnswer::Result::SignedOut) return;
    ShowMenuAlert(a.result == engine::WinAnswer::Result::Offline ? std::string(online_texts::kWinNotSent) : a.message);
  });
}

}  // namespace game
