#pragma once
// Shapes with see-through parts (halo, highlight, faded tint) drawn once into pictures and kept
// while they are in use, for SDL's software renderer: it pays for every blended triangle with a
// scratch surface of its own, so a glowing bubble costs hundreds of them when drawn as a mesh.
// The pictures are laid onto the window by SdlSurfaceCompositor.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/shape_mesh.h"
#include "platform/sdl/sdl_surface_compositor.h"

namespace platform {

// Sends a mesh's triangles with the renderer's current draw blend mode.
void DrawMesh(SDL_Renderer* renderer, const engine::Mesh& mesh, std::vector<SDL_Vertex>& scratch);

// Appends the bytes of everything that makes `shape` at `size` look as it does, for cache keys.
void AppendShapeKey(std::string& key, const engine::Shape& shape, engine::Vec2 size);

class SdlShapeCache {
 public:
  // Pictures come in `pictureFormat` (an SdlSurfaceCompositor::PictureFormat).
  explicit SdlShapeCache(SDL_Renderer* renderer, Uint32 pictureFormat = SDL_PIXELFORMAT_ARGB8888);
  SdlShapeCache(const SdlShapeCache&) = delete;
  SdlShapeCache& operator=(const SdlShapeCache&) = delete;

  struct Picture : ComposedPicture {
    engine::Vec2 origin;         // where the shape's centre lies in the picture, in texels
    engine::Vec2 pixelsPerUnit;  // texels per shape unit along the shape's x and y
  };
  // The picture of `shape` at `size` tinted `tint` (give it full alpha and fade the copy, so a
  // fading shape keeps one picture), upright, at about `pixelsPerUnit` output pixels per shape
  // unit; curves divided as finely as at `segmentScale` (the mesh's own pixels per unit). Null
  // when it cannot be made (too large, too many pictures): draw the mesh instead. Must not be
  // called with geometry queued for the current target. The picture stays valid until the next
  // EndFrame.
  const Picture* Get(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, float fillAmount, engine::Vec2 pixelsPerUnit, float segmentScale);
  // Drops the pictures not asked for during the last few frames.
  void EndFrame();

  std::size_t Size() const { return cache_.size(); }
  Uint32 PictureFormat() const { return pictureFormat_; }

 private:
  // False when it cannot be made.
  bool Make(Picture& p, const engine::Shape& shape, engine::Vec2 size, engine::Color tint, float fillAmount, engine::Vec2 pixelsPerUnit,
            float segmentScale);

  struct Entry {
    Picture picture;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  Uint32 pictureFormat_;
  int alphaShift_;
  std::unordered_map<std::string, Entry> cache_;
  std::string key_;
  engine::Mesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  std::uint64_t frame_ = 0;
  std::uint64_t pixels_ = 0;  // held by all pictures
};

}  // namespace platform
