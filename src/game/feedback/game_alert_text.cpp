#include "game/feedback/game_alert_text.h"

#include "engine/game_object.h"

void GameAlertText::Awake() {
  instance = engine::GameObject::HandleOf(this);
  alertText = gameObject().GetComponent<engine::Label>();
}

void GameAlertText::UpdateText(const std::string& textToDisplay) {
  if (alertText) alertText->SetText(textToDisplay);
}
