#include "game/feedback/menu_feedback.h"

#include <string>

#include "game/state/dev_options.h"
#include "game/feedback/game_alerts.h"
#include "game/feedback/sound_attach_to_button.h"

void ShowMenuAlert(std::string_view message) {
  if (GameAlerts* alerts = GameAlerts::instance.Get()) alerts->MainAlertBody(std::string(message));
}

void RefusePress(engine::Engine& engine, std::string_view message) {
  if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->DeniedButtonSound();
  ShowMenuAlert(message);
  game::Events().Write(engine, "denied", {{"message", message}});
}
