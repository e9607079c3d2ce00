#pragma once
// A frame for SDL's software renderer: its drawings are gathered in order, then laid onto the
// window's surface by the compositor only where the frame differs from the last one (the
// backdrop and the HUD stay as they are under still parts), and only those parts are sent to
// the screen.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/shape_mesh.h"
#include "platform/sdl/sdl_changed_area.h"
#include "platform/sdl/sdl_surface_compositor.h"

namespace platform {

class SdlComposedFrame {
 public:
  // Starts a frame on `surface`, the logical screen on `view` (output pixels) and bars around
  // it in `clear`; false when the surface cannot be drawn on.
  bool Begin(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Rect view, engine::Color clear);
  bool Active() const { return compositor_.Active(); }

  // The drawings, in order; what they point to must last until End.
  void Picture(const ComposedPicture& p, int x, int y, std::uint8_t alpha);
  void TurnedPicture(const ComposedPicture& p, const engine::Affine2& texelToOutput, std::uint8_t alpha);
  void Fill(SDL_Rect rect, engine::Color colour);  // opaque
  void Text(const std::uint8_t* coverage, int width, int height, SDL_Rect dst, engine::Color colour, std::uint64_t id);
  // Triangles in logical pixels for SDL itself to draw: the frame is then drawn whole.
  void Mesh(const engine::Mesh& mesh, bool blended);

  // Draws what changed.
  void End();
  // The next frame is drawn whole (the window was uncovered or resized).
  void DrawAllNext() { drawAll_ = true; }
  // The surface rectangles the last frame changed, or null when it may have changed anywhere.
  const std::vector<SDL_Rect>* Changed() const { return changed_.Everything() ? nullptr : &changedRects_; }

 private:
  struct Op {
    enum class Kind : std::uint8_t { Picture, TurnedPicture, Fill, Text, Mesh };
    Kind kind = Kind::Picture;
    std::uint8_t alpha = 255;
    SDL_Rect rect{};  // the output pixels it may touch
    const ComposedPicture* picture = nullptr;
    int x = 0, y = 0;
    engine::Affine2 texelToOutput;
    engine::Color colour;
    const std::uint8_t* coverage = nullptr;
    int width = 0, height = 0;  // the coverage's texels
    SDL_Rect dst{};             // where the coverage is stretched to
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };
  void Add(const Op& op, std::uint64_t signature);
  void Run(const Op& op);
  // Clears `r` unless the first drawing over it covers it with opaque pixels.
  void ClearUnder(const SDL_Rect& r, std::size_t firstOp);

  SDL_Renderer* renderer_ = nullptr;
  SdlSurfaceCompositor compositor_;
  SDL_Surface* surface_ = nullptr;
  SDL_Rect view_{};
  engine::Color clear_;
  std::vector<Op> ops_;
  std::vector<SdlChangedArea::Item> items_;
  SdlChangedArea changed_;
  std::vector<SDL_Rect> changedRects_;
  engine::Mesh meshes_;
  std::vector<SDL_Vertex> vertices_;
  bool drawAll_ = true;
  bool meshesLast_ = false;  // the last frame had SDL's own triangles
  SDL_Surface* lastSurface_ = nullptr;
};

}  // namespace platform
