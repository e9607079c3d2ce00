#include "platform/sdl/sdl_vibration.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {
constexpr Uint32 kPulseMs = 120;
}

SdlVibration::SdlVibration() {
  subsystems_ = SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) == 0;
  if (subsystems_) OpenDevice();
}

SdlVibration::~SdlVibration() {
  if (haptic_) SDL_HapticClose(haptic_);
  if (controller_) SDL_GameControllerClose(controller_);
  if (subsystems_) SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
}

void SdlVibration::OpenDevice() {
  for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    // A device that opens but cannot rumble is closed again and the search goes on.
    if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      haptic_ = h;
    } else if (h) {
      SDL_HapticClose(h);
    }
  }
  if (haptic_) return;
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
    if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
}

void SdlVibration::Handle(const SDL_Event& event) {
  if (!subsystems_) return;
  // The event may concern another controller, so the open one is asked whether it is still
  // attached.
  if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ && !SDL_GameControllerGetAttached(controller_)) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
  if (event.type == SDL_CONTROLLERDEVICEADDED && !HasDevice()) OpenDevice();
}

void SdlVibration::Vibrate() {
  if (haptic_) {
    SDL_HapticRumblePlay(haptic_, 0.6f, kPulseMs);
  } else if (controller_) {
    SDL_GameControllerRumble(controller_, 0x9000, 0x9000, kPulseMs);
  } else {
#ifdef __EMSCRIPTEN__
    // A phone's browser vibrates the phone itself, where it can.
    EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, kPulseMs);
#endif
  }
}

}  // namespace platform
