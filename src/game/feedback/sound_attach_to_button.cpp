#include "game/feedback/sound_attach_to_button.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/feedback/sound_manager.h"
#include "game/state/player_stats.h"

namespace {

void IfSoundOn(std::string_view request) {
  if (PlayerStats.phoneSoundOnOff) SoundManager::PlaySound(request);
}

}  // namespace

void SoundAttachToButton::Start() { instance = engine::GameObject::HandleOf(this); }

void SoundAttachToButton::PlayButtonSound() { IfSoundOn("Button"); }
void SoundAttachToButton::ButtonSound() { IfSoundOn("Button"); }
void SoundAttachToButton::DeniedButtonSound() { IfSoundOn("Denied"); }

// Sound and vibration are independent settings.
void SoundAttachToButton::PlayPopSound() {
  IfSoundOn("Pop");
  if (PlayerStats.phoneVibrateOnOff) engine().services.Vibrate();
}

void SoundAttachToButton::PlayUseSkillSound() {
  IfSoundOn("useSkill");
  if (PlayerStats.phoneVibrateOnOff) engine().services.Vibrate();
}
