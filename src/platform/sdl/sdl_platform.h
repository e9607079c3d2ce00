#pragma once
// The SDL2 window backend: a resizable portrait window letterboxing the 1080 x 1920 logical
// screen, the frame loop at the target frame rate (in the browser, fixed steps at that rate on
// any display rate), input, drawing, audio and vibration.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/fixed_step_pacer.h"
#include "platform/sdl/font_files.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_text_field.h"
#endif

namespace engine {
class Engine;
class IAudioDevice;
}  // namespace engine

namespace platform {

class SdlInput;
class SdlRenderer;
class SdlVibration;

struct SdlPlatformOptions {
  std::string title = "Bubble Siege";
  int windowWidth = 0;  // 0: as tall as fits the display, in portrait
  int windowHeight = 0;
  std::string soundsDir;  // empty: no audio
  std::string iconFile;   // a BMP; empty: the window manager's default icon
  FontFiles fonts;        // empty: looked up here, and text is off when there are none
};

class SdlPlatform {
 public:
  // Opens the window; null with `error` set when there is no display.
  static std::unique_ptr<SdlPlatform> Create(const SdlPlatformOptions& options, std::string& error);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Hands audio and vibration to the engine and draws its frames. Until the platform goes,
  // the engine must not outlive it without Detach.
  void Attach(engine::Engine& engine);
  void Detach();

  // One frame: events, the engine's frame of `dt` real seconds, then drawing.
  void RunFrame(double dt);
  // Frames at the target frame rate until the window closes, the game quits or `maxFrames`
  // have run. With `screenshotPath`, the last of `maxFrames` is saved there (PNG or BMP).
  // In the browser the page runs the frames and this never returns.
  std::uint64_t Run(std::optional<std::uint64_t> maxFrames, const std::string& screenshotPath = {});

  // The next frame drawn is kept (before it is shown) for Screenshot and SaveScreenshot.
  void CaptureNextFrame() { captureNext_ = true; }
  SDL_Surface* Screenshot() const { return captured_; }
  // PNG when the name ends in ".png", else BMP; written through a temporary file and a rename.
  // False, with the reason in `error` when given, when it could not be saved.
  bool SaveScreenshot(const std::string& path, std::string* error = nullptr) const;
  // F12: "bubble-siege-<date>-<time>-<ms>.png" in `screenshotFolder` (empty: the data
  // folder's screenshots/).
  static std::string ScreenshotName();
  std::string screenshotFolder;

  // When set, runs in place of the engine's frame after the events are read (a replay paces
  // its recorded frames here).
  std::function<void(engine::Engine&, double dt)> frameRunner;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  const SdlRenderer& drawer() const { return *drawer_; }
  SdlInput& input() { return *input_; }
  void ToggleFullscreen();

 private:
  struct Loop {
    std::optional<std::uint64_t> maxFrames;
    std::string screenshotPath;
    std::uint64_t frames = 0;
    Uint64 last = 0;
  };

  SdlPlatform() = default;
  void Draw();
  bool Over(const Loop& loop) const;
  // One frame of the loop, with a screenshot of the last one asked for.
  void Step(Loop& loop, double dt);
  // One turn of the desktop loop: a frame of the real time since the last; false, with nothing
  // run, once the loop is over.
  bool Turn(Loop& loop);
  // One turn of the browser's loop, per display frame: the game steps the pacer asks for, then
  // one drawing; false, with nothing run, once the loop is over.
  bool PacedTurn(Loop& loop);
  void Finish(const Loop& loop);
  void SaveKeyScreenshot();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<engine::IAudioDevice> audio_;
  std::unique_ptr<SdlVibration> vibration_;
  engine::Engine* engine_ = nullptr;
  Loop loop_;
  engine::FixedStepPacer pacer_;
  bool drawEachFrame_ = true;  // off while the browser's loop runs several steps before one drawing
  bool captureNext_ = false;
  bool keyScreenshot_ = false;
  SDL_Surface* captured_ = nullptr;
#ifdef __EMSCRIPTEN__
  WebTextField textField_;
#endif
};

}  // namespace platform
