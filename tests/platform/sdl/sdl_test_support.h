#pragma once
// A window on SDL's dummy video driver (no display needed), with helpers that inject events
// the way SDL delivers them and read back drawn pixels.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/sdl/sdl_platform.h"

namespace sdltest {

// Hides the desktop session while SDL runs on its dummy drivers: with DISPLAY set, SDL's D-Bus
// connection starts an X11 bus lookup whose memory D-Bus never frees.
class NoDesktopSession {
 public:
  NoDesktopSession() {
    for (auto& v : vars_)
      if (const char* value = std::getenv(v.name)) {
        v.saved = value;
        v.had = true;
        unsetenv(v.name);
      }
  }
  ~NoDesktopSession() {
    for (const auto& v : vars_)
      if (v.had) setenv(v.name, v.saved.c_str(), 1);
  }
  NoDesktopSession(const NoDesktopSession&) = delete;
  NoDesktopSession& operator=(const NoDesktopSession&) = delete;

 private:
  struct Var {
    const char* name;
    std::string saved;
    bool had = false;
  };
  Var vars_[2] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}};
};

class DummyWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override { platform.reset(); }

  NoDesktopSession noDesktop;

  void Open(int width, int height) {
    engine::SdlPlatformOptions o;
    o.windowWidth = width;
    o.windowHeight = height;
    std::string error;
    platform = engine::SdlPlatform::Create(o, error);
    ASSERT_TRUE(platform) << error;
    platform->Attach(e);
    windowW = width;
    windowH = height;
  }

  // A finger event at window coordinates; the mouse's touch id unless `touch` says otherwise.
  void Finger(Uint32 type, float windowX, float windowY, SDL_FingerID finger = 0,
              SDL_TouchID touch = SDL_MOUSE_TOUCHID) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.touchId = touch;
    ev.tfinger.fingerId = finger;
    ev.tfinger.x = windowX / static_cast<float>(windowW);
    ev.tfinger.y = windowY / static_cast<float>(windowH);
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
  void Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.key.repeat = repeat ? 1 : 0;
    ev.key.keysym.scancode = code;
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
  void Text(const char* text) {
    SDL_Event ev{};
    ev.type = SDL_TEXTINPUT;
    std::strncpy(ev.text.text, text, sizeof ev.text.text - 1);
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
  void Frame() { platform->RunFrame(1.0 / 60); }

  // The colour at a logical pixel of the last captured frame.
  SDL_Color PixelAtLogical(float lx, float ly) const {
    const SDL_Surface* s = platform->Screenshot();
    const float scale = std::min(static_cast<float>(s->w) / 1080.0f, static_cast<float>(s->h) / 1920.0f);
    const int x = static_cast<int>((static_cast<float>(s->w) - 1080 * scale) / 2 + lx * scale);
    const int y = static_cast<int>((static_cast<float>(s->h) - 1920 * scale) / 2 + ly * scale);
    const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), static_cast<Uint8>(p >> 24)};
  }

  engine::Engine e;
  std::unique_ptr<engine::SdlPlatform> platform;
  int windowW = 0, windowH = 0;
};

}  // namespace sdltest
