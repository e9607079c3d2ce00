#pragma once
// A window on SDL's dummy video driver (no display needed), with helpers that inject events
// the way SDL delivers them and read back drawn pixels.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/shape_mesh.h"
#include "engine/ui/widgets.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_shape_cache.h"

// GCC says __SANITIZE_ADDRESS__, clang __has_feature(address_sanitizer).
#if defined(__SANITIZE_ADDRESS__)
#define BS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BS_ASAN 1
#endif
#endif
#if BS_ASAN
#include <sanitizer/lsan_interface.h>
#endif

namespace sdltest {

// Xlib, which SDL loads and unloads at run time, keeps a few allocations for good; they are not
// ours to report. (The dummy-driver tests check our own code for leaks.) The constructor is written
// out in every build, so a const member of this type needs no initialiser.
struct XlibAllocationsIgnored {
  XlibAllocationsIgnored() {
#if BS_ASAN
    __lsan_disable();
#endif
  }
  ~XlibAllocationsIgnored() {
#if BS_ASAN
    __lsan_enable();
#endif
  }
  XlibAllocationsIgnored(const XlibAllocationsIgnored&) = delete;
  XlibAllocationsIgnored& operator=(const XlibAllocationsIgnored&) = delete;
};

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

// How a captured frame compares with `mesh` drawn opaque straight onto the game's clear colour
// and faded to `alpha` over it: the pixels the mesh covers, and those more than 24 levels off.
// Draws on `r` (the frame is already captured).
struct MeshComparison {
  int drawn = 0, off = 0;
};
inline MeshComparison CompareWithMesh(SDL_Renderer* r, const SDL_Surface* shot, const engine::Mesh& mesh, int alpha) {
  SDL_SetRenderDrawColor(r, 14, 18, 38, 255);
  SDL_RenderClear(r);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> scratch;
  platform::DrawMesh(r, mesh, scratch);
  SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, shot->w, shot->h, 32, SDL_PIXELFORMAT_ARGB8888);
  MeshComparison result;
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, want->pixels, want->pitch) != 0) {
    ADD_FAILURE() << SDL_GetError();
    SDL_FreeSurface(want);
    return result;
  }
  const int background[3] = {38, 18, 14};  // blue, green, red: the clear colour
  for (int y = 0; y < shot->h; ++y)
    for (int x = 0; x < shot->w; ++x) {
      const Uint32 got = static_cast<const Uint32*>(shot->pixels)[y * (shot->pitch / 4) + x];
      const Uint32 opaque = static_cast<const Uint32*>(want->pixels)[y * (want->pitch / 4) + x];
      int worst = 0;
      bool covered = false;
      for (int k = 0; k < 3; ++k) {
        const int o8 = static_cast<int>((opaque >> (8 * k)) & 255);
        covered = covered || o8 != background[k];
        const int expected = (o8 * alpha + background[k] * (255 - alpha)) / 255;
        worst = std::max(worst, std::abs(static_cast<int>((got >> (8 * k)) & 255) - expected));
      }
      if (covered) ++result.drawn;
      if (worst > 24) ++result.off;
    }
  SDL_FreeSurface(want);
  return result;
}

// A label of its own object at `at` (canvas units).
inline engine::Label& AddLabel(engine::Engine& e, engine::Vec2 at, const char* text, float fontSize, engine::Vec2 size,
                               engine::Color color) {
  engine::GameObject& o = e.CreateObject("Label");
  o.SetPosition(at);
  auto& label = o.AddComponent<engine::Label>(text);
  label.fontSize = fontSize;
  label.size = size;
  label.color = color;
  return label;
}

// The pixels of a captured frame, row after row.
inline std::vector<Uint32> Pixels(const SDL_Surface* shot) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(shot->w) * static_cast<std::size_t>(shot->h));
  for (int y = 0; y < shot->h; ++y)
    std::memcpy(&pixels[static_cast<std::size_t>(y * shot->w)], static_cast<const Uint8*>(shot->pixels) + y * shot->pitch,
                static_cast<std::size_t>(shot->w) * 4);
  return pixels;
}

class DummyWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override { platform.reset(); }

  NoDesktopSession noDesktop;

  void Open(int width, int height) {
    platform::SdlPlatformOptions o;
    o.windowWidth = width;
    o.windowHeight = height;
    std::string error;
    platform = platform::SdlPlatform::Create(o, error);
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
  std::unique_ptr<platform::SdlPlatform> platform;
  int windowW = 0, windowH = 0;
};

}  // namespace sdltest
