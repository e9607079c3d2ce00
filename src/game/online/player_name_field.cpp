#include "game/online/player_name_field.h"

#include "engine/engine.h"
#include "platform/board_protocol.h"

void PlayerNameField::Start() {
  engine::IGameServices* services = engine().services.gameServices;
  if (!field || !services->TakesWins()) {
    gameObject().SetActive(false);
    return;
  }
  field->characterLimit = board::kNameMax;
}

void PlayerNameField::Update() {
  engine::IGameServices* services = engine().services.gameServices;
  if (services->IsAuthenticated()) {
    gameObject().SetActive(false);
    return;
  }
  if (field && field->text != handedOver_) {
    handedOver_ = field->text;
    services->SetPlayerName(handedOver_);
  }
}
