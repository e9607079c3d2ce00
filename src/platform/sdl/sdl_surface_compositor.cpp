#include "platform/sdl/sdl_surface_compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

#if defined(__x86_64__) && !defined(__EMSCRIPTEN__) && (defined(__GNUC__) || defined(__clang__))
// A second build of each pixel loop for processors with AVX2 (eight pixels a step), picked
// when the program starts.
#define BS_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define BS_PIXEL_LOOP
#endif

// Every byte of `p` times `k` / 255, rounded: two bytes at a time in 16-bit lanes.
inline std::uint32_t Scale(std::uint32_t p, std::uint32_t k) {
  std::uint32_t rb = (p & 0x00ff00ffu) * k + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  std::uint32_t ag = ((p >> 8) & 0x00ff00ffu) * k + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
  return rb | ag;
}

// A colour already multiplied by its alpha laid over `d`.
inline std::uint32_t Blend(std::uint32_t d, std::uint32_t s, int alphaShift) {
  return s + Scale(d, 255 - ((s >> alphaShift) & 255));
}

BS_PIXEL_LOOP void RowOver(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n, int alphaShift) {
  for (int i = 0; i < n; ++i) d[i] = Blend(d[i], s[i], alphaShift);
}

BS_PIXEL_LOOP void RowOverFaded(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n, int alphaShift,
                                std::uint32_t alpha) {
  for (int i = 0; i < n; ++i) d[i] = Blend(d[i], Scale(s[i], alpha), alphaShift);
}

BS_PIXEL_LOOP void RowMask(std::uint32_t* __restrict d, const std::uint8_t* __restrict coverage, int n,
                           std::uint32_t colour, std::uint32_t alpha) {
  for (int i = 0; i < n; ++i) {
    std::uint32_t k = coverage[i] * alpha + 128;
    k = (k + (k >> 8)) >> 8;
    d[i] = Scale(colour, k) + Scale(d[i], 255 - k);
  }
}

bool ByteMask(Uint32 m) { return m == 0xffu || m == 0xff00u || m == 0xff0000u || m == 0xff000000u; }

int Shift(Uint32 mask) {
  int s = 0;
  while (mask && !(mask & 1u)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

}  // namespace

void ComposedPicture::FindRuns(int alphaShift, int minGap) {
  runs.clear();
  rowRuns.assign(static_cast<std::size_t>(height) + 1, 0);
  for (int y = 0; y < height; ++y) {
    rowRuns[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(runs.size());
    const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
    int x = 0;
    while (x < width) {
      while (x < width && ((row[x] >> alphaShift) & 255) == 0) ++x;
      if (x == width) break;
      const int from = x;
      int lastSolid = x;
      for (; x < width; ++x) {
        if (((row[x] >> alphaShift) & 255) != 0) {
          lastSolid = x;
        } else if (x - lastSolid >= minGap) {
          break;
        }
      }
      runs.push_back({static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(lastSolid + 1)});
    }
  }
  rowRuns[static_cast<std::size_t>(height)] = static_cast<std::uint32_t>(runs.size());
}

std::size_t ComposedPicture::RunTexels() const {
  std::size_t n = 0;
  for (const Run& r : runs) n += static_cast<std::size_t>(r.to - r.from);
  return n;
}

Uint32 SdlSurfaceCompositor::PictureFormat(Uint32 surfaceFormat) {
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  if (SDL_ISPIXELFORMAT_FOURCC(surfaceFormat) || SDL_BYTESPERPIXEL(surfaceFormat) != 4 ||
      !SDL_PixelFormatEnumToMasks(surfaceFormat, &bpp, &r, &g, &b, &a))
    return SDL_PIXELFORMAT_UNKNOWN;
  const Uint32 free = ~(r | g | b);
  if (!ByteMask(r) || !ByteMask(g) || !ByteMask(b) || !ByteMask(free) || (a != 0 && a != free))
    return SDL_PIXELFORMAT_UNKNOWN;
  return SDL_MasksToPixelFormatEnum(32, r, g, b, free);
}

int SdlSurfaceCompositor::AlphaShift(Uint32 pictureFormat) {
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  SDL_PixelFormatEnumToMasks(pictureFormat, &bpp, &r, &g, &b, &a);
  return Shift(a);
}

void SdlSurfaceCompositor::Premultiply(std::uint32_t* pixels, std::size_t count, int alphaShift) {
  const std::uint32_t alphaMask = 255u << alphaShift;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t a = (pixels[i] >> alphaShift) & 255;
    if (a != 255) pixels[i] = (Scale(pixels[i], a) & ~alphaMask) | (a << alphaShift);
  }
}

bool SdlSurfaceCompositor::Begin(SDL_Surface* surface, SDL_Rect clip) {
  End();
  if (!surface || !surface->format) return false;
  const Uint32 format = PictureFormat(surface->format->format);
  if (format == SDL_PIXELFORMAT_UNKNOWN) return false;
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  // A surface that needs locking would have to be unlocked again for each of SDL's own draws.
  if (SDL_MUSTLOCK(surface)) return false;
  if (!SDL_IntersectRect(&whole, &clip, &clip_)) clip_ = {0, 0, 0, 0};
  surface_ = surface;
  pictureFormat_ = format;
  alphaShift_ = AlphaShift(format);
  return true;
}

void SdlSurfaceCompositor::End() { surface_ = nullptr; }

void SdlSurfaceCompositor::SetClip(SDL_Rect clip) {
  if (!surface_) return;
  const SDL_Rect whole{0, 0, surface_->w, surface_->h};
  if (!SDL_IntersectRect(&whole, &clip, &clip_)) clip_ = {0, 0, 0, 0};
}

std::uint32_t SdlSurfaceCompositor::Pack(engine::Color c) const {
  int bpp = 0;
  Uint32 rm = 0, gm = 0, bm = 0, am = 0;
  SDL_PixelFormatEnumToMasks(pictureFormat_, &bpp, &rm, &gm, &bm, &am);
  return (std::uint32_t{c.r} << Shift(rm)) | (std::uint32_t{c.g} << Shift(gm)) | (std::uint32_t{c.b} << Shift(bm)) |
         (255u << alphaShift_);
}

void SdlSurfaceCompositor::Fill(SDL_Rect rect, engine::Color colour) {
  SDL_Rect area;
  if (!surface_ || !SDL_IntersectRect(&rect, &clip_, &area)) return;
  const std::uint32_t packed = Pack(colour);
  for (int y = area.y; y < area.y + area.h; ++y) std::fill_n(Row(y) + area.x, area.w, packed);
}

void SdlSurfaceCompositor::Over(const ComposedPicture& p, int x, int y, std::uint8_t alpha) {
  if (!surface_ || alpha == 0 || p.rowRuns.size() != static_cast<std::size_t>(p.height) + 1) return;
  const int y0 = std::max(y, clip_.y), y1 = std::min(y + p.height, clip_.y + clip_.h);
  const int left = clip_.x, right = clip_.x + clip_.w;
  for (int oy = y0; oy < y1; ++oy) {
    const int ty = oy - y;
    std::uint32_t* row = Row(oy);
    const std::uint32_t* texels = p.pixels.data() + static_cast<std::ptrdiff_t>(ty) * p.width;
    for (std::uint32_t k = p.rowRuns[static_cast<std::size_t>(ty)]; k < p.rowRuns[static_cast<std::size_t>(ty) + 1]; ++k) {
      const ComposedPicture::Run& run = p.runs[k];
      const int from = std::max(x + run.from, left), to = std::min(x + run.to, right);
      if (from >= to) continue;
      const std::uint32_t* s = texels + (from - x);
      if (alpha < 255) {
        RowOverFaded(row + from, s, to - from, alphaShift_, alpha);
      } else if (p.opaque) {
        std::memcpy(row + from, s, static_cast<std::size_t>(to - from) * 4);
      } else {
        RowOver(row + from, s, to - from, alphaShift_);
      }
    }
  }
}

SDL_FRect SdlSurfaceCompositor::TurnedBounds(const ComposedPicture& p, const engine::Affine2& m) {
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  for (const engine::Vec2 corner : {engine::Vec2{0, 0}, engine::Vec2{w, 0}, engine::Vec2{w, h}, engine::Vec2{0, h}}) {
    const engine::Vec2 o = m.Apply(corner);
    minX = std::min(minX, o.x), maxX = std::max(maxX, o.x);
    minY = std::min(minY, o.y), maxY = std::max(maxY, o.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void SdlSurfaceCompositor::Over(const ComposedPicture& p, const engine::Affine2& m, std::uint8_t alpha) {
  if (!surface_ || alpha == 0 || p.width <= 0 || p.height <= 0) return;
  const float det = m.xx * m.yy - m.xy * m.yx;
  if (std::abs(det) < 1e-9f) return;
  // Output pixel to texel.
  const float ixx = m.yy / det, ixy = -m.xy / det, iyx = -m.yx / det, iyy = m.xx / det;
  const float itx = -(ixx * m.tx + ixy * m.ty), ity = -(iyx * m.tx + iyy * m.ty);
  const SDL_FRect box = TurnedBounds(p, m);
  const float minX = box.x, minY = box.y, maxX = box.x + box.w, maxY = box.y + box.h;
  const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  const auto clamp = [](float v, int lo, int hi) {
    return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
  };
  const int x0 = clamp(std::floor(minX), clip_.x, clip_.x + clip_.w), x1 = clamp(std::ceil(maxX), clip_.x, clip_.x + clip_.w);
  const int y0 = clamp(std::floor(minY), clip_.y, clip_.y + clip_.h), y1 = clamp(std::ceil(maxY), clip_.y, clip_.y + clip_.h);
  for (int oy = y0; oy < y1; ++oy) {
    std::uint32_t* row = Row(oy);
    const float cy = static_cast<float>(oy) + 0.5f;
    for (int ox = x0; ox < x1; ++ox) {
      const float cx = static_cast<float>(ox) + 0.5f;
      const float u = ixx * cx + ixy * cy + itx, v = iyx * cx + iyy * cy + ity;
      if (!(u >= 0 && u < w && v >= 0 && v < h)) continue;
      std::uint32_t s = p.pixels[static_cast<std::size_t>(static_cast<int>(v)) * static_cast<std::size_t>(p.width) +
                                 static_cast<std::size_t>(static_cast<int>(u))];
      if (alpha < 255) s = Scale(s, alpha);
      if (((s >> alphaShift_) & 255) != 0) row[ox] = Blend(row[ox], s, alphaShift_);
    }
  }
}

void SdlSurfaceCompositor::Mask(const std::uint8_t* coverage, int width, int height, SDL_Rect dst, engine::Color colour) {
  if (!surface_ || colour.a == 0 || width <= 0 || height <= 0 || dst.w <= 0 || dst.h <= 0) return;
  const std::uint32_t packed = Pack(colour);
  SDL_Rect area;
  if (!SDL_IntersectRect(&dst, &clip_, &area)) return;
  const bool stretched = dst.w != width || dst.h != height;
  if (stretched) stretched_.resize(static_cast<std::size_t>(area.w));
  for (int oy = area.y; oy < area.y + area.h; ++oy) {
    const int ty = stretched ? static_cast<int>((static_cast<std::int64_t>(oy - dst.y) * 2 + 1) * height / (2 * dst.h))
                             : oy - dst.y;
    const std::uint8_t* texels = coverage + static_cast<std::ptrdiff_t>(ty) * width;
    const std::uint8_t* line = texels + (area.x - dst.x);
    if (stretched) {
      for (int i = 0; i < area.w; ++i)
        stretched_[static_cast<std::size_t>(i)] =
            texels[(static_cast<std::int64_t>(area.x - dst.x + i) * 2 + 1) * width / (2 * dst.w)];
      line = stretched_.data();
    }
    RowMask(Row(oy) + area.x, line, area.w, packed, colour.a);
  }
}

}  // namespace platform
