#include "game/progression/player_type_sc.h"

#include "game/state/player_stats.h"

int PlayerTypeSc::ShownSkin() {
  const int chosen = PlayerStats.chosenplayerType;
  // A damaged save must not leave the player flying an invisible ship.
  return chosen >= 1 && chosen <= 6 ? chosen : 1;
}

void PlayerTypeSc::Start() {
  const int shown = ShownSkin();
  for (int skin = 1; skin <= 6; ++skin)
    if (engine::GameObject* model = playerTypes[static_cast<std::size_t>(skin - 1)].Get()) model->SetActive(skin == shown);
}
