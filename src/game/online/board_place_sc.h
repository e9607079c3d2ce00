#pragma once
// BoardPlaceSc: under the top three, the signed-in player's own place on an online leaderboard,
// loaded when the panel first shows (as the top three are). Empty with the local stand-in.

#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "engine/services.h"
#include "engine/ui/widgets.h"

class BoardPlaceSc : public engine::Behaviour {
 public:
  engine::Label* label = nullptr;

  void Start() override;

  // "Your rank: 4 of 12 (3 levels passed)".
  static std::string PlaceText(const engine::BoardPlace& place);

 private:
  void PlaceLoaded(const std::optional<engine::BoardPlace>& place);
};
