#include "game/level/pause_button.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "game/frontend/sound_manager.h"

void PauseButton::PressButton() {
  engine::AudioSource* audio = SoundManager::audioSrc.Get();
  engine::GameObject* overlay = pauseBackground.Get();
  if (!buttonState) {
    if (audio) audio->Pause();
    buttonState = true;
    pauseUnPauseGame = true;
    if (overlay) overlay->SetActive(true);
    engine().time.timeScale = 0;
  } else {
    engine().time.timeScale = 1;
    if (audio) audio->UnPause();
    buttonState = false;
    pauseUnPauseGame = false;
    if (overlay) overlay->SetActive(false);
  }
}
