#include "game/level/pause_button.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/feedback/sound_manager.h"

void PauseButton::Update() {
  // PressButton is a toggle, so without the buttonState test losing focus while already paused
  // would resume the battle.
  if (!engine().input.GetKeyDown(engine::Key::FocusLost) || buttonState) return;
  game::Events().Write(engine(), "focus_lost");
  PressButton();
}

void PauseButton::PressButton() {
  engine::AudioSource* audio = SoundManager::audioSrc.Get();
  engine::GameObject* overlay = pauseBackground.Get();
  if (!buttonState) {
    if (audio) audio->Pause();
    buttonState = true;
    pauseUnPauseGame = true;
    if (overlay) overlay->SetActive(true);
    engine().time.timeScale = 0;
    game::Events().Write(engine(), "paused");
  } else {
    engine().time.timeScale = 1;
    if (audio) audio->UnPause();
    buttonState = false;
    pauseUnPauseGame = false;
    if (overlay) overlay->SetActive(false);
    game::Events().Write(engine(), "resumed");
  }
}
