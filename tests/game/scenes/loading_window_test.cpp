#if BS_HAVE_SDL

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/engine.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_test_support.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/process_statics.h"

namespace {

// A real X11 window (Xvfb in the test command): the loading scene is drawn and saved.
TEST(LoadingWindow, DrawsTheLoadingSceneInARealWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display; tools/test.sh starts Xvfb";
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ResetProcessStatics();
  [[maybe_unused]] const sdltest::XlibAllocationsIgnored xlib;
  engine::Engine e;
  platform::SdlPlatformOptions window;
  window.windowWidth = 540;
  window.windowHeight = 960;
  std::string error;
  auto platform = platform::SdlPlatform::Create(window, error);
  ASSERT_TRUE(platform) << error;
  platform->Attach(e);
  game::RegisterScenes(e);
  e.asyncLoadSeconds = 60;  // keep the loading scene up
  e.LoadScene("Scenes/Loading");
  for (int i = 0; i < 10; ++i) platform->RunFrame(1.0 / 60);
  platform->CaptureNextFrame();
  platform->RunFrame(1.0 / 60);
  ASSERT_EQ(e.ActiveScene(), "Scenes/Loading");
  const SDL_Surface* shot = platform->Screenshot();
  ASSERT_NE(shot, nullptr);
  // Saved away from the working folder, which may be the source tree.
  const std::filesystem::path saved = std::filesystem::temp_directory_path() / "bs-loading-scene-window.bmp";
  EXPECT_TRUE(platform->SaveScreenshot(saved.string()));
  EXPECT_GT(std::filesystem::file_size(saved), 0u);
  std::filesystem::remove(saved);

  std::set<Uint32> colours;
  int whiteInTitleBand = 0;
  const auto* px = static_cast<const Uint32*>(shot->pixels);
  for (int y = 0; y < shot->h; ++y)
    for (int x = 0; x < shot->w; ++x) {
      const Uint32 p = px[y * (shot->pitch / 4) + x] & 0xFFFFFF;
      colours.insert(p);
      // The title sits a little above the middle.
      const bool bright = (p >> 16) > 240 && ((p >> 8) & 0xFF) > 240 && (p & 0xFF) > 240;
      if (bright && y > shot->h * 38 / 100 && y < shot->h * 48 / 100) ++whiteInTitleBand;
    }
  EXPECT_GT(colours.size(), 50u) << "the frame is nearly one colour";
  EXPECT_GT(whiteInTitleBand, 500) << "no title text";
  platform.reset();
  ResetProcessStatics();
}

}  // namespace

#endif
