#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <chrono>
#include <ctime>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/web/turn_hint.h"
#endif

#include "engine/audio.h"
#include "engine/engine.h"
#include "platform/file_io.h"
#include "platform/sdl/picture_bytes.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_vibration.h"

namespace platform {

namespace {
// A long stall (a dragged window, a debugger) is not played as one huge step.
constexpr double kMaxFrameSeconds = 0.25;

void PortraitSizeForDisplay(int& w, int& h) {
  SDL_Rect usable{0, 0, 0, 0};
  int height = 960;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
    height = std::clamp(usable.h * 9 / 10, 480, SdlRenderer::kLogicalHeight);
  h = height;
  w = height * 9 / 16;
}
}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlPlatformOptions& options, std::string& error) {
  // The left mouse button arrives as finger 0; real fingers do not also move the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool chosen = asked && *asked;
  // Without a desktop session only a console display is left to try (and trying Wayland
  // would print its own complaint).
#ifdef __EMSCRIPTEN__
  const bool noDesktop = false;  // the page's canvas is the display
#else
  const bool noDesktop = !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY");
#endif
  if (!chosen && noDesktop) SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = !chosen && noDesktop ? std::string("DISPLAY and WAYLAND_DISPLAY are not set") : SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  // With no display SDL falls back to drawing off screen; only a test asks for that on purpose.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && !chosen && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    error = "no X11 or Wayland display found";
    SDL_Quit();
    return nullptr;
  }
  // Pads are optional: without the subsystem the game plays on without them.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "Game controllers are not available: %s\n", SDL_GetError());
  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  int w = options.windowWidth, h = options.windowHeight;
  if (w <= 0 || h <= 0) PortraitSizeForDisplay(w, h);
  p->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!p->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(p->window_, 180, 320);
  if (!options.iconFile.empty()) {
    if (SDL_Surface* icon = SDL_LoadBMP(options.iconFile.c_str())) {
      SDL_SetWindowIcon(p->window_, icon);
      SDL_FreeSurface(icon);
    }
  }
#ifndef __EMSCRIPTEN__
  // SDL's software renderer (when asked for, or when there is no GL) shows each frame through a
  // GL texture by default; where GL itself draws in software (Mesa under Xvfb) that costs more
  // than the whole frame, against a plain copy to the X server. A setting of the user's wins.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
#endif
  p->renderer_ = SDL_CreateRenderer(p->window_, -1, 0);
  if (!p->renderer_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!p->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RenderSetLogicalSize(p->renderer_, SdlRenderer::kLogicalWidth, SdlRenderer::kLogicalHeight);
  FontFiles fonts = options.fonts;
  if (fonts.regular.empty()) {
    std::string ignored;
    fonts = FindFontFiles(ignored).value_or(FontFiles{});
  }
  p->drawer_ = std::make_unique<SdlRenderer>(p->renderer_, std::move(fonts));
  p->input_ = std::make_unique<SdlInput>(SdlRenderer::kLogicalWidth, SdlRenderer::kLogicalHeight);
  p->audio_ = options.soundsDir.empty() ? std::make_unique<engine::NullAudioDevice>() : SdlMixerAudio::Open(options.soundsDir);
  p->vibration_ = std::make_unique<SdlVibration>();
  return p;
}

SdlPlatform::~SdlPlatform() {
  Detach();
  if (captured_) SDL_FreeSurface(captured_);
  audio_.reset();
  vibration_.reset();
  drawer_.reset();
  input_.reset();  // closes the pads while SDL still runs
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlPlatform::Attach(engine::Engine& engine) {
  engine_ = &engine;
  engine.services.audio = audio_.get();
  engine.services.vibration = vibration_.get();
  engine.input.screenWidth = SdlRenderer::kLogicalWidth;
  engine.input.screenHeight = SdlRenderer::kLogicalHeight;
  engine.onDraw = [this](engine::Engine&) {
    if (drawEachFrame_) Draw();
  };
}

void SdlPlatform::Detach() {
  if (!engine_) return;
  // The engine may run on (its objects' OnDestroy plays sounds): leave it silent devices.
  engine_->services.audio = engine_->services.Own(std::make_unique<engine::NullAudioDevice>());
  struct Still : engine::IVibration {
    void Vibrate() override {}
  };
  engine_->services.vibration = engine_->services.Own(std::make_unique<Still>());
  engine_->onDraw = nullptr;
  engine_ = nullptr;
}

void SdlPlatform::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlPlatform::RunFrame(double dt) {
  if (!engine_) return;
  engine::Engine& engine = *engine_;
  input_->BeginFrame(engine.input);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) engine.quitRequested = true;
    // The window's contents may be gone: the next frame is drawn and shown whole.
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
         e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESTORED))
      drawer_->DrawAllNext();
    vibration_->Handle(e);
    input_->Handle(e, engine);
  }
  input_->EndFrame(engine);
#ifdef __EMSCRIPTEN__
  textField_.Sync(engine);
  // The game is upright only: a turn sideways pauses a battle as leaving the window does.
  if (TakePhoneTurnedSideways()) engine.input.keysDown[static_cast<int>(engine::Key::FocusLost)] = true;
#endif
  if (engine.input.GetKeyDown(engine::Key::F11)) ToggleFullscreen();
  if (engine.input.GetKeyDown(engine::Key::F12)) {
    CaptureNextFrame();
    keyScreenshot_ = true;
  }
  if (frameRunner) {
    frameRunner(engine, dt);
  } else {
    engine.Frame(dt);
  }
}

void SdlPlatform::Draw() {
  if (!engine_) return;
  drawer_->Draw(*engine_);
  if (captureNext_) {
    captureNext_ = false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (captured_) SDL_FreeSurface(captured_);
    captured_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Read the whole output, bars included: the letterbox viewport would clip to the game area.
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    if (captured_ && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, captured_->pixels,
                                          captured_->pitch) != 0) {
      SDL_FreeSurface(captured_);
      captured_ = nullptr;
    }
    SDL_RenderSetLogicalSize(renderer_, SdlRenderer::kLogicalWidth, SdlRenderer::kLogicalHeight);
    if (keyScreenshot_) {
      keyScreenshot_ = false;
      SaveKeyScreenshot();
    }
  }
  // SDL's software renderer keeps the last frame in the window's surface: only what changed is
  // sent to the screen.
  if (const std::vector<SDL_Rect>* changed = drawer_->Changed()) {
    SDL_RenderFlush(renderer_);
    if (!changed->empty()) SDL_UpdateWindowSurfaceRects(window_, changed->data(), static_cast<int>(changed->size()));
  } else {
    SDL_RenderPresent(renderer_);
  }
}

bool SdlPlatform::SaveScreenshot(const std::string& path, std::string* error) const {
  const bool png = path.size() >= 4 && path.compare(path.size() - 4, 4, ".png") == 0;
  std::string bytes, why;
  const bool saved = EncodePicture(captured_, png, bytes, why) && WriteFileAtomically(path, bytes, &why);
  if (!saved && error) *error = why;
  return saved;
}

std::string SdlPlatform::ScreenshotName() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[64];
  const std::size_t n = std::strftime(buf, sizeof buf, "bubble-siege-%Y%m%d-%H%M%S", &tm);
  std::snprintf(buf + n, sizeof buf - n, "-%03d.png", static_cast<int>(ms));
  return buf;
}

void SdlPlatform::SaveKeyScreenshot() {
  const std::string folder =
      screenshotFolder.empty() ? engine_->services.dataDirectory + "/screenshots" : screenshotFolder;
  std::string error;
  const std::string path = folder + "/" + ScreenshotName();
  if (MakeDirectories(folder, &error) && SaveScreenshot(path, &error)) {
    std::printf("Screenshot saved to %s\n", path.c_str());
  } else {
    std::fprintf(stderr, "Screenshot not saved to %s: %s\n", path.c_str(), error.c_str());
    engine_->services.WriteFailed("screenshot", error);
  }
}

bool SdlPlatform::Over(const Loop& loop) const {
  return !engine_ || engine_->quitRequested || (loop.maxFrames && loop.frames >= *loop.maxFrames);
}

void SdlPlatform::Step(Loop& loop, double dt) {
  if (!loop.screenshotPath.empty() && loop.maxFrames && loop.frames + 1 == *loop.maxFrames) CaptureNextFrame();
  RunFrame(dt);
  ++loop.frames;
}

bool SdlPlatform::Turn(Loop& loop) {
  if (Over(loop)) return false;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  const int fps = engine_->time.targetFrameRate > 0 ? engine_->time.targetFrameRate : 60;
  double dt = loop.frames == 0 ? 1.0 / fps : static_cast<double>(start - loop.last) / freq;
  loop.last = start;
  Step(loop, std::clamp(dt, 0.0, kMaxFrameSeconds));
  return true;
}

bool SdlPlatform::PacedTurn(Loop& loop) {
  if (Over(loop)) return false;
  // Every per-frame rule of the game (drag, shots, spawns) is tuned to its frame rate, so the game
  // steps at that rate on any display, and the picture is drawn once per display frame.
  const int fps = engine_->time.targetFrameRate > 0 ? engine_->time.targetFrameRate : 60;
  const double step = 1.0 / fps;
  const Uint64 now = SDL_GetPerformanceCounter();
  const double elapsed = static_cast<double>(now - loop.last) / static_cast<double>(SDL_GetPerformanceFrequency());
  const int steps = loop.frames == 0 ? 1 : pacer_.StepsFor(elapsed, step);
  loop.last = now;
  drawEachFrame_ = false;
  for (int i = 0; i < steps && !Over(loop); ++i) Step(loop, step);
  drawEachFrame_ = true;
  Draw();
  return true;
}

void SdlPlatform::Finish(const Loop& loop) {
  if (loop.screenshotPath.empty()) return;
  std::string error;
  if (SaveScreenshot(loop.screenshotPath, &error)) {
    std::printf("Screenshot saved to %s\n", loop.screenshotPath.c_str());
  } else {
    std::fprintf(stderr, "Screenshot not saved to %s: %s\n", loop.screenshotPath.c_str(), error.c_str());
    if (engine_) engine_->services.WriteFailed("screenshot", error);
  }
}

std::uint64_t SdlPlatform::Run(std::optional<std::uint64_t> maxFrames, const std::string& screenshotPath) {
  if (!engine_) return 0;
  loop_ = Loop{maxFrames, screenshotPath};
#ifdef __EMSCRIPTEN__
  // The browser owns the loop: it calls once per animation frame, at whatever rate the display
  // has. This call never returns; the caller's objects stay alive for the page's lifetime.
  emscripten_set_main_loop_arg(
      [](void* self) {
        auto* p = static_cast<SdlPlatform*>(self);
        if (p->PacedTurn(p->loop_)) return;
        emscripten_cancel_main_loop();
        p->Finish(p->loop_);
      },
      this, 0, 1);
#else
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  while (true) {
    const Uint64 start = SDL_GetPerformanceCounter();
    if (!Turn(loop_)) break;
    // Sleep off what is left of this frame's share of a second.
    if (engine_->time.targetFrameRate > 0) {
      const double budget = 1.0 / engine_->time.targetFrameRate;
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
      while (static_cast<double>(SDL_GetPerformanceCounter() - start) / freq < budget) {
      }
    }
  }
  Finish(loop_);
#endif
  return loop_.frames;
}

}  // namespace platform
