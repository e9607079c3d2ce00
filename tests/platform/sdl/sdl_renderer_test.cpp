#if BS_HAVE_SDL

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/shape_mesh.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_shape_cache.h"

#include "engine/sprite.h"
#include "engine/ui/widgets.h"
#include "platform/sdl/sdl_test_support.h"

namespace {

using engine::Color;
using engine::Shape;
using engine::ShapeKind;

class SdlRendererTest : public sdltest::DummyWindowTest {
 protected:
  void SetUp() override {
    DummyWindowTest::SetUp();
    Open(540, 960);
  }
  engine::Sprite& AddSprite(engine::Vec2 at, ShapeKind kind, Color fill, int order, engine::Vec2 size = {4, 4}) {
    engine::GameObject& o = e.CreateObject("Sprite");
    o.SetPosition(at);
    const Shape s{.kind = kind, .fill = fill};
    return o.AddComponent<engine::Sprite>(s, size, Color{}, order);
  }
  void Draw() {
    platform->CaptureNextFrame();
    Frame();
    ASSERT_NE(platform->Screenshot(), nullptr);
  }
  static bool Near(SDL_Color c, Color want) {
    return std::abs(c.r - want.r) < 8 && std::abs(c.g - want.g) < 8 && std::abs(c.b - want.b) < 8;
  }
};

TEST_F(SdlRendererTest, SpritesGoThroughTheCameraAndStackBySortingOrder) {
  const Color red{220, 30, 30, 255}, green{30, 200, 60, 255}, blue{40, 60, 230, 255};
  AddSprite({0, 5}, ShapeKind::Circle, red, 2);
  AddSprite({0.5f, 5}, ShapeKind::Circle, green, 1);  // made later, drawn below
  AddSprite({-3, -6}, ShapeKind::Box, blue, 0, {2, 2});
  Draw();
  // 96 logical pixels per world unit; world y up, pixels down.
  EXPECT_TRUE(Near(PixelAtLogical(540, 480), red));
  EXPECT_TRUE(Near(PixelAtLogical(540 + 0.5f * 96 + 170, 480), green));
  EXPECT_TRUE(Near(PixelAtLogical(540 - 3 * 96, 960 + 6 * 96), blue));
  EXPECT_TRUE(Near(PixelAtLogical(20, 20), Color{14, 18, 38, 255}));
}

TEST_F(SdlRendererTest, WidgetsDrawOverTheWorldInCanvasUnits) {
  AddSprite({0, 0}, ShapeKind::Box, {220, 30, 30, 255}, 100, {11.25f, 20});  // the whole view
  engine::GameObject& o = e.CreateObject("Panel");
  o.SetPosition({-300, 700});
  auto& image = o.AddComponent<engine::Image>();
  image.shape = Shape{.kind = ShapeKind::Box};
  image.size = {200, 100};
  image.color = {250, 250, 250, 255};
  sdltest::AddLabel(e, {0, -400}, "Bubble", 120, {900, 200}, {10, 10, 10, 255});
  Draw();
  EXPECT_TRUE(Near(PixelAtLogical(540 - 300, 960 - 700), {250, 250, 250, 255}));
  EXPECT_TRUE(Near(PixelAtLogical(540 - 300 + 120, 960 - 700), {220, 30, 30, 255}));
  // The label's dark letters cover part of its box.
  int dark = 0;
  for (int x = 540 - 300; x < 540 + 300; x += 3)
    for (int y = 960 + 400 - 60; y < 960 + 400 + 60; y += 3)
      if (Near(PixelAtLogical(static_cast<float>(x), static_cast<float>(y)), {10, 10, 10, 255})) ++dark;
  EXPECT_GT(dark, 100);
}

// A see-through shape drawn from its cached picture looks like its mesh blended straight onto
// the screen: same place, the halo not darkened by blending twice, the fade kept.
TEST_F(SdlRendererTest, CachedPicturesLookLikeTheMeshTheyReplace) {
  engine::Sprite& sprite = AddSprite({-1, 2}, ShapeKind::Circle, {60, 200, 90, 255}, 0);
  sprite.shape.glow = 0.2f;
  sprite.shape.glowColor = {255, 240, 160, 110};
  sprite.shape.outlineWidth = 0.05f;
  sprite.shape.highlight = 0.7f;
  engine::GameObject& o = sprite.gameObject();
  // Drawn alone and upright, turned (drawn as a textured quad) and faded: a fading shape fades
  // as one, like its opaque look laid over the background at that alpha.
  struct Case {
    const char* name;
    float angle;
    int alpha;
  };
  for (const Case& c : {Case{"upright", 0, 255}, Case{"turned", 30, 255}, Case{"faded", 0, 128}}) {
    SCOPED_TRACE(c.name);
    o.SetEuler({0, 0, c.angle});
    sprite.color = {255, 255, 255, static_cast<std::uint8_t>(c.alpha)};
    Draw();
    const SDL_Surface* shot = platform->Screenshot();
    engine::Mesh mesh;
    engine::AppendShape(mesh, sprite.shape, sprite.size, {},
                        platform::SdlRenderer::WorldToLogical(e, o.Position().XY(), c.angle, {1, 1}));
    const auto [drawn, off] = sdltest::CompareWithMesh(platform->renderer(), shot, mesh, c.alpha);
    EXPECT_GT(drawn, 20000);
    // Only edge pixels may land differently: the picture sits on whole screen pixels.
    EXPECT_LT(off, drawn / 40) << off << " of " << drawn;
  }
}

// A mirrored or turned picture reaching past the screen's edges (boss 07's ring is larger than
// the screen) is drawn where its mesh would be; SDL's textured triangles crashed on it. A ring
// looks the same mirrored or turned and is copied upright; a star is turned with SDL's copy.
TEST_F(SdlRendererTest, MirroredAndTurnedPicturesPastTheEdgesLookLikeTheirMesh) {
  engine::Sprite& sprite = AddSprite({0, 3.2f}, ShapeKind::Ring, {200, 120, 255, 255}, 0, {18, 18});
  sprite.shape.glow = 0.1f;
  sprite.shape.glowColor = {255, 240, 160, 110};
  sprite.shape.thickness = 0.05f;
  engine::GameObject& o = sprite.gameObject();
  for (const ShapeKind kind : {ShapeKind::Ring, ShapeKind::Star})
    for (const float angle : {0.0f, 25.0f}) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", angle " << angle);
      sprite.shape.kind = kind;
      sprite.flipX = angle == 0;
      o.SetEuler({0, 0, angle});
      Draw();
      engine::Mesh mesh;
      engine::AppendShape(mesh, sprite.shape, sprite.size, {},
                          platform::SdlRenderer::WorldToLogical(e, o.Position().XY(), angle,
                                                              {sprite.flipX ? -1.0f : 1.0f, 1}));
      const auto [drawn, off] = sdltest::CompareWithMesh(platform->renderer(), platform->Screenshot(), mesh, 255);
      EXPECT_GT(drawn, 20000);
      EXPECT_LT(off, drawn / 40) << off << " of " << drawn;
    }
}

// A large picture that is mostly clear (boss 07's thin path ring) is copied as the runs of each
// row that hold something: none of the ring may go missing at their ends, faded or not.
TEST_F(SdlRendererTest, LargeThinPicturesCopiedInRunsLoseNothing) {
  const engine::Vec2 centre{0.3f, -1.1f};
  const Color fill{120, 255, 240, 255}, background{14, 18, 38, 255};
  engine::Sprite& sprite = AddSprite(centre, ShapeKind::Ring, fill, 0, {10.5f, 10.5f});
  sprite.shape.thickness = 0.04f;
  for (const int alpha : {255, 158}) {
    SCOPED_TRACE(alpha);
    sprite.color = {255, 255, 255, static_cast<std::uint8_t>(alpha)};
    Draw();
    const auto mix = [alpha](int f, int b) { return static_cast<std::uint8_t>((f * alpha + b * (255 - alpha)) / 255); };
    const Color want{mix(fill.r, background.r), mix(fill.g, background.g), mix(fill.b, background.b), 255};
    // Around the middle of the rim, more than one sample to a screen pixel: 96 logical pixels
    // a unit, the rim 0.42 units wide.
    const float radius = (5.25f - 0.21f) * 96;
    int missing = 0;
    for (int i = 0; i < 4000; ++i) {
      const float a = static_cast<float>(i) * 2 * 3.14159265f / 4000;
      const float x = 540 + centre.x * 96 + radius * std::cos(a), y = 960 - centre.y * 96 + radius * std::sin(a);
      if (!Near(PixelAtLogical(x, y), want)) ++missing;
    }
    EXPECT_EQ(missing, 0);
  }
  // The runs leave out most of the ring's box.
  platform::SdlShapeCache cache(platform->renderer());
  const platform::SdlShapeCache::Picture* p = cache.Get(sprite.shape, sprite.size, fill, 1, {48, 48}, 48);
  ASSERT_NE(p, nullptr);
  EXPECT_LT(p->RunTexels(), static_cast<std::size_t>(p->width) * static_cast<std::size_t>(p->height) / 4);
}

// An opaque backdrop covering the whole view is laid onto the window in place of a clear; the
// bars beside it are still cleared.
TEST_F(SdlRendererTest, BarsBesideAnOpaqueBackdropAreStillCleared) {
  platform.reset();
  Open(600, 960);  // 30 pixels of bar at each side
  engine::Sprite& sky = AddSprite({0, 0}, ShapeKind::Box, {10, 12, 34, 255}, -100, {24, 22});
  sky.shape.radialGradient = true;
  sky.shape.centerColor = {34, 30, 78, 255};
  for (int frame = 0; frame < 2; ++frame) {
    Draw();
    const SDL_Surface* shot = platform->Screenshot();
    for (const int x : {5, 594}) {
      const Uint32 p = static_cast<const Uint32*>(shot->pixels)[480 * (shot->pitch / 4) + x];
      EXPECT_TRUE(Near({static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255},
                       Color{14, 18, 38, 255}))
          << "bar at x " << x;
    }
    EXPECT_TRUE(Near(PixelAtLogical(540, 960), {34, 30, 78, 255}));
  }
}

// A frame drawn only where it changed is the frame drawn whole, pixel for pixel, and what goes to
// the screen covers every pixel that changed: sprites moving, fading, turning, coming and going,
// a box sliding, a label's words changing, over a backdrop and a still HUD.
TEST_F(SdlRendererTest, FramesDrawnWhereTheyChangedAreTheWholeFrame) {
  engine::Sprite& sky = AddSprite({0, 0}, ShapeKind::Box, {10, 12, 34, 255}, -100, {24, 22});
  sky.shape.radialGradient = true;
  sky.shape.centerColor = {34, 30, 78, 255};
  engine::Sprite& bubble = AddSprite({-2, 3}, ShapeKind::Circle, {60, 200, 90, 255}, 1, {2, 2});
  bubble.shape.glow = 0.3f;
  bubble.shape.highlight = 0.6f;
  engine::Sprite& star = AddSprite({2, -2}, ShapeKind::Star, {250, 200, 60, 255}, 2, {3, 3});
  star.shape.outlineWidth = 0.05f;
  engine::Sprite& bar = AddSprite({0, -7}, ShapeKind::Box, {200, 60, 60, 255}, 3, {3, 0.5f});
  engine::Label& label = sdltest::AddLabel(e, {0, 800}, "100", 80, {600, 120}, {250, 250, 250, 255});
  const auto capture = [&] {
    Draw();
    return sdltest::Pixels(platform->Screenshot());
  };
  std::vector<Uint32> last = capture();
  for (int step = 1; step <= 8; ++step) {
    SCOPED_TRACE(step);
    bubble.gameObject().SetPosition({-2 + 0.4f * static_cast<float>(step), 3});
    star.color = {255, 255, 255, static_cast<std::uint8_t>(255 - 20 * step)};
    star.gameObject().SetEuler({0, 0, 7.0f * static_cast<float>(step)});
    bar.gameObject().SetPosition({0.3f * static_cast<float>(step), -7});
    label.text = std::to_string(100 + 10 * step);
    if (step == 4) bubble.gameObject().SetActive(false);
    if (step == 6) bubble.gameObject().SetActive(true);
    const std::vector<Uint32> changed = capture();
    const std::vector<SDL_Rect>* sent = platform->drawer().Changed();
    ASSERT_NE(sent, nullptr) << "the frame was drawn whole";
    const int w = platform->Screenshot()->w;
    int outside = 0;
    for (std::size_t i = 0; i < changed.size(); ++i) {
      if (changed[i] == last[i]) continue;
      const SDL_Point p{static_cast<int>(i) % w, static_cast<int>(i) / w};
      if (std::none_of(sent->begin(), sent->end(), [&](const SDL_Rect& r) { return SDL_PointInRect(&p, &r); }))
        ++outside;
    }
    EXPECT_EQ(outside, 0) << "changed pixels not sent to the screen";
    // The window uncovered: the same frame drawn whole.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    const std::vector<Uint32> whole = capture();
    EXPECT_EQ(platform->drawer().Changed(), nullptr);
    int different = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) different += whole[i] != changed[i];
    EXPECT_EQ(different, 0);
    last = whole;
  }
}

// A shape too large for a picture is drawn by SDL itself, whose pixels the changed area cannot
// follow: that frame and the one after it are drawn whole, so the shape leaves nothing behind.
TEST_F(SdlRendererTest, FramesWithShapesSdlDrawsAreDrawnWholeAndSoIsTheNext) {
  AddSprite({0, 0}, ShapeKind::Box, {10, 12, 34, 255}, -100, {24, 22}).shape.radialGradient = true;
  AddSprite({-2, 3}, ShapeKind::Circle, {60, 200, 90, 255}, 1, {2, 2});
  engine::Sprite& huge = AddSprite({46, 0}, ShapeKind::Circle, {250, 120, 40, 255}, 2, {96, 96});
  huge.gameObject().SetActive(false);
  const auto capture = [&] {
    Draw();
    return sdltest::Pixels(platform->Screenshot());
  };
  capture();
  const std::vector<Uint32> before = capture();
  ASSERT_NE(platform->drawer().Changed(), nullptr);
  huge.gameObject().SetActive(true);
  const std::vector<Uint32> with = capture();
  EXPECT_EQ(platform->drawer().Changed(), nullptr);
  EXPECT_NE(with, before) << "the large shape was not drawn";
  huge.gameObject().SetActive(false);
  EXPECT_EQ(capture(), before);
  EXPECT_EQ(platform->drawer().Changed(), nullptr);
  capture();
  ASSERT_NE(platform->drawer().Changed(), nullptr);
  EXPECT_TRUE(platform->drawer().Changed()->empty());
}

// Several shapes too large for a picture in one frame (a full shape cache sends every new shape
// that way) are each drawn by SDL in their place and order, under the pictures laid over them.
TEST_F(SdlRendererTest, EveryShapeSdlDrawsInAFrameIsDrawnUnderThePicturesOverIt) {
  engine::Mesh want;
  const auto add = [&](engine::Vec2 at, const Shape& shape, engine::Vec2 size, int order) {
    engine::Sprite& s = AddSprite(at, shape.kind, shape.fill, order, size);
    s.shape = shape;
    engine::AppendShape(want, shape, size, {}, platform::SdlRenderer::WorldToLogical(e, at, 0, {1, 1}));
  };
  // Framed panels taller than a picture may be, with a gradient, a rim and a halo.
  const Shape panel{.kind = ShapeKind::RoundedBox, .cornerRadius = 0.1f, .fill = {40, 60, 160, 255},
                    .radialGradient = true, .centerColor = {110, 140, 230, 255}, .outlineWidth = 0.02f,
                    .outline = {250, 220, 120, 255}, .glow = 0.005f, .glowColor = {120, 200, 255, 140}};
  add({-2.6f, 0}, panel, {4.5f, 100}, 0);
  add({2.6f, 0}, panel, {4.5f, 100}, 1);
  add({2.6f, 2}, Shape{.kind = ShapeKind::Circle, .fill = {60, 200, 90, 255}, .glow = 0.2f}, {2, 2}, 2);
  add({-2.6f, -3}, Shape{.kind = ShapeKind::Star, .fill = {250, 200, 60, 255}, .outlineWidth = 0.05f}, {2, 2}, 3);
  Draw();
  EXPECT_EQ(platform->drawer().Changed(), nullptr) << "the panels were not drawn by SDL";
  const auto [drawn, off] = sdltest::CompareWithMesh(platform->renderer(), platform->Screenshot(), want, 255);
  EXPECT_GT(drawn, 400000);
  EXPECT_LT(off, drawn / 100) << off << " of " << drawn;
}

// A widget has about one screen pixel per canvas unit; its picture keeps its size to the pixel.
TEST_F(SdlRendererTest, SeeThroughWidgetsKeepTheirSize) {
  // 0.45 screen pixels per canvas unit: no round fraction.
  platform.reset();
  Open(486, 864);
  engine::GameObject& o = e.CreateObject("Panel");
  auto& image = o.AddComponent<engine::Image>();
  image.shape = Shape{.kind = ShapeKind::RoundedBox, .cornerRadius = 0.05f};
  image.size = {600, 1600};
  image.color = {250, 250, 250, 200};
  Draw();
  const Color panel{199, 200, 204, 255}, background{14, 18, 38, 255};
  // Six logical pixels inside and outside the top, bottom and left edges.
  for (const float in : {-6.0f, 6.0f}) {
    const Color want = in > 0 ? panel : background;
    EXPECT_TRUE(Near(PixelAtLogical(540, 160 + in), want)) << in;
    EXPECT_TRUE(Near(PixelAtLogical(540, 1760 - in), want)) << in;
    EXPECT_TRUE(Near(PixelAtLogical(240 + in, 960), want)) << in;
  }
}

// A picture is made once and handed out again while it is asked for; one not asked for during
// the keep time is let go. Asking at a new scale makes a new one.
TEST_F(SdlRendererTest, ShapeCacheReusesPicturesAndLetsUnusedOnesGo) {
  platform::SdlShapeCache cache(platform->renderer());
  const Shape glowing{.kind = ShapeKind::Circle, .glow = 0.2f};
  const auto get = [&](float ppu) { return cache.Get(glowing, {2, 2}, {255, 255, 255, 255}, 1, {ppu, ppu}, 96); };
  const platform::SdlShapeCache::Picture* first = get(48);
  ASSERT_NE(first, nullptr);
  for (int frame = 0; frame < 200; ++frame) {
    EXPECT_EQ(get(48), first);
    cache.EndFrame();
  }
  EXPECT_NE(get(50), first);
  EXPECT_EQ(cache.Size(), 2u);
  for (int frame = 0; frame < 91; ++frame) cache.EndFrame();
  EXPECT_EQ(cache.Size(), 0u);
}

}  // namespace


namespace {

// Screenshots: PNG by the name's ending, BMP otherwise, and F12 puts a PNG in the data folder.
TEST_F(SdlRendererTest, ScreenshotsArePngOrBmpByNameAndF12SavesOneInTheDataFolder) {
  AddSprite({0, 5}, ShapeKind::Circle, {220, 30, 30, 255}, 0);
  Draw();
  const std::string dir = (std::filesystem::temp_directory_path() / "bs-shot-test").string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  struct Case {
    const char* name;
    const char* magic;
  };
  for (const Case& c : {Case{"a.png", "\x89PNG"}, Case{"a.bmp", "BM"}}) {
    const std::string path = dir + "/" + c.name;
    ASSERT_TRUE(platform->SaveScreenshot(path)) << SDL_GetError();
    std::ifstream f(path, std::ios::binary);
    std::string head(4, '\0');
    f.read(head.data(), 4);
    EXPECT_EQ(head.substr(0, std::strlen(c.magic)), c.magic) << c.name;
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr) << IMG_GetError();
    EXPECT_EQ(back->w, platform->Screenshot()->w);
    SDL_FreeSurface(back);
  }
  e.services.dataDirectory = dir + "/data";
  Key(SDL_KEYDOWN, SDL_SCANCODE_F12);
  Frame();
  Key(SDL_KEYUP, SDL_SCANCODE_F12);
  Frame();
  int pngs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir + "/data/screenshots")) {
    EXPECT_EQ(entry.path().extension(), ".png");
    EXPECT_EQ(entry.path().filename().string().rfind("bubble-siege-", 0), 0u);
    ++pngs;
  }
  EXPECT_EQ(pngs, 1);
  std::filesystem::remove_all(dir);
}

}  // namespace

#endif
