#if BS_HAVE_SDL

#include "platform/sdl/sdl_sprite_atlas.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/shape_mesh.h"
#include "engine/sprite.h"
#include "engine/ui/widgets.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_shape_cache.h"
#include "platform/sdl/sdl_test_support.h"

namespace {

using engine::Color;
using platform::SdlSpriteAtlas;
using engine::Shape;
using engine::ShapeKind;
using engine::Vec2;

// The atlas needs render targets and a custom blend mode: a real X11 window (Xvfb in the test
// command), drawn by a GL driver.
class SpriteAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display; tools/test.sh starts Xvfb";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlPlatformOptions window;
    window.windowWidth = 540;
    window.windowHeight = 960;
    std::string error;
    platform = platform::SdlPlatform::Create(window, error);
    ASSERT_TRUE(platform) << error;
    platform->Attach(e);
    if (!SdlSpriteAtlas::Create(platform->renderer())) GTEST_SKIP() << "this renderer cannot hold an atlas";
  }
  void TearDown() override { platform.reset(); }

  static Shape Glowing() {
    return {.kind = ShapeKind::Circle, .fill = {60, 200, 90, 255}, .outlineWidth = 0.05f,
            .glow = 0.2f, .glowColor = {255, 240, 160, 110}, .highlight = 0.7f};
  }

  [[maybe_unused]] const sdltest::XlibAllocationsIgnored xlib{};
  engine::Engine e;
  std::unique_ptr<platform::SdlPlatform> platform;
};

// A sprite drawn from its picture looks like its mesh blended straight onto the screen: same
// place and size, the tint and the fade applied as the mesh would, the halo not darkened.
TEST_F(SpriteAtlasTest, PicturesLookLikeTheMeshTheyReplace) {
  engine::GameObject& o = e.CreateObject("Bubble");
  o.SetPosition({-1, 2});
  auto& sprite = o.AddComponent<engine::Sprite>(Glowing(), Vec2{4, 4}, Color{}, 0);
  struct Case {
    const char* name;
    float angle;
    float scale;  // between two picture scale steps
    Color tint;
  };
  const Case cases[] = {
      {"upright", 0, 1.0f, {255, 255, 255, 255}},
      {"turned and grown", 30, 1.37f, {255, 255, 255, 255}},
      {"tinted", 0, 1.0f, {255, 120, 60, 255}},
      {"faded", 0, 0.8f, {255, 255, 255, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    o.SetEuler({0, 0, c.angle});
    o.SetLocalScale({c.scale, c.scale, 1});
    sprite.color = c.tint;
    platform->CaptureNextFrame();
    platform->RunFrame(1.0 / 60);
    const SDL_Surface* shot = platform->Screenshot();
    ASSERT_NE(shot, nullptr);
    // The same shape as a mesh, opaque, straight onto the clear colour.
    engine::Mesh mesh;
    Color opaqueTint = c.tint;
    opaqueTint.a = 255;
    engine::AppendShape(mesh, sprite.shape, sprite.size, opaqueTint,
                        platform::SdlRenderer::WorldToLogical(e, o.Position().XY(), c.angle, {c.scale, c.scale}));
    const auto [drawn, off] = sdltest::CompareWithMesh(platform->renderer(), shot, mesh, c.tint.a);
    EXPECT_GT(drawn, 10000);
    // Only edge pixels may differ: the picture is smoothed where the mesh has hard edges.
    EXPECT_LT(off, drawn / 40) << off << " of " << drawn;
  }
}

// A label that stays joins the frame's batch from the atlas and looks as it did when it was new
// and drawn from a texture of its own: same place, colour and fade over what lies beneath.
TEST_F(SpriteAtlasTest, SteadyTextsJoinTheBatchLookingAsTheyDidAlone) {
  engine::GameObject& bubble = e.CreateObject("Bubble");
  bubble.SetPosition({0, 0.5f});
  bubble.AddComponent<engine::Sprite>(Glowing(), Vec2{5, 5}, Color{}, 0);
  sdltest::AddLabel(e, {0, 60}, "Bubble 123", 90, {900, 140}, {250, 220, 90, 200});
  const auto capture = [&] {
    platform->CaptureNextFrame();
    platform->RunFrame(1.0 / 60);
    return sdltest::Pixels(platform->Screenshot());
  };
  const std::vector<Uint32> alone = capture();
  const SdlSpriteAtlas* atlas = platform->drawer().atlas();
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->Texts(), 0u);
  for (int frame = 0; frame < 40; ++frame) platform->RunFrame(1.0 / 60);
  const std::vector<Uint32> batched = capture();
  EXPECT_EQ(atlas->Texts(), 1u);
  int off = 0;
  for (std::size_t i = 0; i < alone.size(); ++i)
    for (int k = 0; k < 24; k += 8)
      if (std::abs(static_cast<int>((alone[i] >> k) & 255) - static_cast<int>((batched[i] >> k) & 255)) > 3) {
        ++off;
        break;
      }
  EXPECT_EQ(off, 0);
}

// Scales are rounded up to the next of sixteen steps an octave: never smaller than asked, at most
// a step larger, and a scale between two steps shares the upper one.
TEST(SpriteAtlasScaleStep, RoundsUpToSixteenStepsAnOctave) {
  for (const float v : {0.37f, 1.0f, 47.0f, 86.4f, 96.0f, 300.0f}) {
    SCOPED_TRACE(v);
    const Vec2 step = SdlSpriteAtlas::ScaleStep({v, v * 0.5f});
    EXPECT_GE(step.x, v * 0.9999f);
    EXPECT_LT(step.x, v * std::exp2(1.0f / 16.0f) * 1.0001f);
    EXPECT_FLOAT_EQ(SdlSpriteAtlas::ScaleStep({v * 1.001f, 1}).x, SdlSpriteAtlas::ScaleStep({v * 1.002f, 1}).x);
    EXPECT_GE(step.y, v * 0.5f * 0.9999f);
  }
  EXPECT_EQ(SdlSpriteAtlas::ScaleStep({0, -1}).x, 0.0f);
}

// A picture asked for again is the same one; when the atlas is full, the page used longest ago
// makes room and its pictures are gone, while a page used this frame keeps its own.
TEST_F(SpriteAtlasTest, FullAtlasEmptiesThePageUsedLongestAgo) {
  // Four pages of 256 texels; each bubble's picture is about 110 texels square.
  std::unique_ptr<SdlSpriteAtlas> atlas = SdlSpriteAtlas::Create(platform->renderer(), 512);
  ASSERT_TRUE(atlas);
  const Shape s = Glowing();
  const Vec2 ppu = SdlSpriteAtlas::ScaleStep({24, 24});
  const auto size = [](int i) { return Vec2{3.0f + 0.01f * static_cast<float>(i), 3.0f}; };
  const auto kept = atlas->Make(s, size(0), ppu);
  ASSERT_TRUE(kept);
  atlas->EndFrame();
  int made = 1;
  for (int i = 1; atlas->Evictions() == 0 && i < 100; ++i) {
    // The first picture is in use every frame; the others only when made.
    ASSERT_TRUE(atlas->Find(s, size(0), ppu));
    ASSERT_TRUE(atlas->Make(s, size(i), ppu)) << i;
    ++made;
    atlas->EndFrame();
  }
  atlas->FinishDrawing();
  ASSERT_EQ(atlas->Evictions(), 1);
  EXPECT_GT(made, 8);  // four pages of at least two pictures each were filled first
  const auto again = atlas->Find(s, size(0), ppu);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->x, kept->x);
  EXPECT_EQ(again->y, kept->y);
  int gone = 0;
  for (int i = 1; i < made - 1; ++i)
    if (!atlas->Find(s, size(i), ppu)) ++gone;
  EXPECT_GT(gone, 0) << "the page used longest ago still holds its pictures";
  EXPECT_EQ(atlas->Size(), static_cast<std::size_t>(made - gone));

  // With every page in use this frame, nothing more is made: the caller draws the mesh.
  for (int i = 0; i < made; ++i) atlas->Find(s, size(i), ppu);
  int refused = 0;
  for (int i = 100; i < 140; ++i)
    if (!atlas->Make(s, size(i), ppu)) ++refused;
  atlas->FinishDrawing();
  EXPECT_GT(refused, 0);
  EXPECT_FALSE(atlas->Make(Glowing(), {40, 40}, ppu)) << "a picture larger than a page";
  EXPECT_FALSE(atlas->EmptiedPageInUse());
  // Before anything of a frame is queued, one page in use may be emptied all the same, once a
  // frame.
  atlas->AllowEmptyingPagesInUse(true);
  int madeAfterEmptying = 0;
  for (int i = 200; i < 240 && atlas->Make(s, size(i), ppu); ++i) ++madeAfterEmptying;
  EXPECT_TRUE(atlas->EmptiedPageInUse());
  EXPECT_GT(madeAfterEmptying, 1);
  EXPECT_LT(madeAfterEmptying, 40) << "only one page is emptied a frame";
  atlas->EndFrame();
  EXPECT_FALSE(atlas->EmptiedPageInUse());
  atlas->AllowEmptyingPagesInUse(false);
  atlas->FinishDrawing();
}

}  // namespace

#endif  // BS_HAVE_SDL
