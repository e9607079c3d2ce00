#pragma once
// GPGSLeaderboard: the menu's leaderboard buttons. Signed in, they open the top-three panel or
// the platform's own leaderboard screen; signed out or offline they refuse with a message.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class GPGSLeaderboard : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> blackBackgroundButton;  // dims the menu under the panel
  engine::Handle<engine::GameObject> leaderBoardTop3;

  void OpenLeaderboard();
  void OpenFullLeaderBoard();
  // Bound to the dimming background: a tap beside the panel closes it.
  void CloseLeaderboard();

 private:
  // True when signed in; otherwise the refusal has been given.
  bool SignedInOrRefuse();
};
