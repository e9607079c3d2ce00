#pragma once
// Vibration through SDL: a haptic device with rumble, else a game controller's rumble, else (in
// the browser) the phone's own vibration, else nothing.

#include <SDL.h>

#include "engine/services.h"

namespace platform {

class SdlVibration : public engine::IVibration {
 public:
  SdlVibration();
  ~SdlVibration() override;
  SdlVibration(const SdlVibration&) = delete;
  SdlVibration& operator=(const SdlVibration&) = delete;

  void Vibrate() override;
  // A controller plugged in later can rumble too.
  void Handle(const SDL_Event& event);
  bool HasDevice() const { return haptic_ || controller_; }

 private:
  void OpenDevice();

  bool subsystems_ = false;
  SDL_Haptic* haptic_ = nullptr;
  SDL_GameController* controller_ = nullptr;
};

}  // namespace platform
