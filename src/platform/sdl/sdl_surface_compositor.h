#pragma once
// Lays pictures and text straight onto the window surface of SDL's software renderer. SDL's own
// blitters take about a nanosecond a pixel for a plain blended copy and three for a faded or
// tinted one; these loops take a fraction of that (whole pixels at a time, colours already
// multiplied by their alpha), and a row copies only its runs that are not clear.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/shape_mesh.h"

namespace platform {

// A picture in the surface's own channel order, its alpha in the byte the colours leave free and
// its colours multiplied by that alpha.
struct ComposedPicture {
  std::uint64_t serial = 0;  // never given to another picture
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  bool opaque = false;  // every texel opaque: copied as it is at full alpha
  struct Run {
    std::uint16_t from, to;  // texels [from, to) of a row
  };
  std::vector<Run> runs;
  std::vector<std::uint32_t> rowRuns;  // the runs of row y: [rowRuns[y], rowRuns[y + 1])
  // Finds each row's runs of texels that are not clear; clear stretches shorter than `minGap`
  // stay in (a run of its own costs more than blending a few clear texels).
  void FindRuns(int alphaShift, int minGap = 16);
  std::size_t RunTexels() const;
};

class SdlSurfaceCompositor {
 public:
  // The format to read pictures back in for a surface of `surfaceFormat`: the same channels
  // with alpha in the free byte. SDL_PIXELFORMAT_UNKNOWN when such a surface cannot be drawn on.
  static Uint32 PictureFormat(Uint32 surfaceFormat);
  // Where alpha lies in a PictureFormat, in bits.
  static int AlphaShift(Uint32 pictureFormat);
  // Multiplies the colours of texels read back in a PictureFormat by their alpha.
  static void Premultiply(std::uint32_t* pixels, std::size_t count, int alphaShift);

  // Draws onto `surface` inside `clip` (output pixels) until End; false when it cannot.
  bool Begin(SDL_Surface* surface, SDL_Rect clip);
  void End();
  bool Active() const { return surface_ != nullptr; }
  // Draws only inside `clip` (output pixels, within the surface) from now on.
  void SetClip(SDL_Rect clip);

  // Upright: texel (0, 0) on output pixel (x, y), faded to `alpha`.
  void Over(const ComposedPicture& p, int x, int y, std::uint8_t alpha);
  // Any other placement: `texelToOutput` maps texel coordinates to output pixels, and each
  // output pixel takes the texel under its centre.
  void Over(const ComposedPicture& p, const engine::Affine2& texelToOutput, std::uint8_t alpha);
  // The output area a turned picture's corners span: x and y the least, w and h the extent.
  static SDL_FRect TurnedBounds(const ComposedPicture& p, const engine::Affine2& texelToOutput);
  // An opaque rectangle.
  void Fill(SDL_Rect rect, engine::Color colour);
  // Text: a coverage mask (`width` x `height` bytes) in `colour` stretched over `dst`, each
  // output pixel taking the texel under its centre.
  void Mask(const std::uint8_t* coverage, int width, int height, SDL_Rect dst, engine::Color colour);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Rect clip_{};
  int alphaShift_ = 24;
  Uint32 pictureFormat_ = SDL_PIXELFORMAT_UNKNOWN;
  std::vector<std::uint8_t> stretched_;  // one stretched row of a mask
  std::uint32_t Pack(engine::Color c) const;  // opaque, in the pictures' format
  std::uint32_t* Row(int y) const {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface_->pitch);
  }
};

}  // namespace platform
