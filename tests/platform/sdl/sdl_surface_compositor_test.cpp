#if BS_HAVE_SDL

#include "platform/sdl/sdl_surface_compositor.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using platform::ComposedPicture;
using platform::SdlSurfaceCompositor;

SDL_Color At(const SDL_Surface* s, int x, int y) {
  const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  SDL_Color c{};
  SDL_GetRGB(p, s->format, &c.r, &c.g, &c.b);
  return c;
}

// `a` over `b`, straight alpha.
SDL_Color Mix(SDL_Color a, int alpha, SDL_Color b) {
  const auto mix = [alpha](int x, int y) { return static_cast<Uint8>((x * alpha + y * (255 - alpha) + 127) / 255); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 255};
}

bool Near(SDL_Color got, SDL_Color want) {
  return std::abs(got.r - want.r) <= 1 && std::abs(got.g - want.g) <= 1 && std::abs(got.b - want.b) <= 1;
}

// Every 32-bit window format with byte-sized channels is drawn on in its own channel order:
// pictures blended, faded and clipped, text in its colour; other formats are refused.
TEST(SdlSurfaceCompositor, BlendsInTheSurfacesOwnChannelOrder) {
  const SDL_Color background{10, 20, 200, 255}, paint{200, 100, 50, 255}, ink{0, 250, 40, 255};
  const engine::Color inkColour{ink.r, ink.g, ink.b, 255};
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_RGBX8888,
                              SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, format);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, background.r, background.g, background.b));
    const Uint32 pictureFormat = SdlSurfaceCompositor::PictureFormat(format);
    ASSERT_NE(pictureFormat, static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN));
    SDL_PixelFormat* pf = SDL_AllocFormat(pictureFormat);
    // Half see-through, clear, opaque.
    ComposedPicture p;
    p.width = 3;
    p.height = 1;
    p.pixels = {SDL_MapRGBA(pf, paint.r, paint.g, paint.b, 128), SDL_MapRGBA(pf, 0, 0, 0, 0),
                SDL_MapRGBA(pf, paint.r, paint.g, paint.b, 255)};
    const int shift = SdlSurfaceCompositor::AlphaShift(pictureFormat);
    SdlSurfaceCompositor::Premultiply(p.pixels.data(), p.pixels.size(), shift);
    p.FindRuns(shift);
    SdlSurfaceCompositor c;
    ASSERT_TRUE(c.Begin(s, {0, 0, 7, 4}));
    c.Over(p, 0, 0, 255);
    c.Over(p, 0, 1, 128);
    c.Over(p, 5, 2, 255);  // its opaque texel falls outside the clip
    const std::uint8_t coverage[2] = {255, 128};
    c.Mask(coverage, 2, 1, {0, 3, 2, 1}, inkColour);
    c.End();
    EXPECT_TRUE(Near(At(s, 0, 0), Mix(paint, 128, background)));
    EXPECT_TRUE(Near(At(s, 1, 0), background));
    EXPECT_TRUE(Near(At(s, 2, 0), paint));
    EXPECT_TRUE(Near(At(s, 0, 1), Mix(paint, 64, background)));
    EXPECT_TRUE(Near(At(s, 2, 1), Mix(paint, 128, background)));
    EXPECT_TRUE(Near(At(s, 5, 2), Mix(paint, 128, background)));
    EXPECT_TRUE(Near(At(s, 7, 2), background));
    EXPECT_TRUE(Near(At(s, 0, 3), ink));
    EXPECT_TRUE(Near(At(s, 1, 3), Mix(ink, 128, background)));
    SDL_FreeFormat(pf);
    SDL_FreeSurface(s);
  }
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB2101010}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    EXPECT_EQ(SdlSurfaceCompositor::PictureFormat(format), static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, SDL_BITSPERPIXEL(format), format);
    ASSERT_NE(s, nullptr);
    SdlSurfaceCompositor c;
    EXPECT_FALSE(c.Begin(s, {0, 0, 8, 4}));
    SDL_FreeSurface(s);
  }
}

// A row keeps its clear stretches out of its runs once they are long enough to be worth a run
// of their own; short gaps and the clear ends are left as they are.
TEST(SdlSurfaceCompositor, RunsLeaveOutOnlyLongClearStretches) {
  ComposedPicture p;
  p.width = 60;
  p.height = 2;
  p.pixels.assign(120, 0);
  for (int x : {3, 10, 40, 41}) p.pixels[static_cast<std::size_t>(x)] = 0xff000000u;
  p.FindRuns(24, 16);
  ASSERT_EQ(p.rowRuns, (std::vector<std::uint32_t>{0, 2, 2}));
  EXPECT_EQ(p.runs[0].from, 3);
  EXPECT_EQ(p.runs[0].to, 11);
  EXPECT_EQ(p.runs[1].from, 40);
  EXPECT_EQ(p.runs[1].to, 42);
}

}  // namespace

#endif
