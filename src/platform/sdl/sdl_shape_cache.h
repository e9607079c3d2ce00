#pragma once
// Shapes with see-through parts (halo, highlight, faded tint) drawn once into textures and kept
// while they are in use: SDL's software renderer pays for every blended triangle with a scratch
// surface of its own, so a glowing bubble costs hundreds of them when drawn as a mesh.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/shape_mesh.h"

namespace platform {

// Sends a mesh's triangles with the renderer's current draw blend mode.
void DrawMesh(SDL_Renderer* renderer, const engine::Mesh& mesh, std::vector<SDL_Vertex>& scratch);

// Appends the bytes of everything that makes `shape` at `size` look as it does, for cache keys.
void AppendShapeKey(std::string& key, const engine::Shape& shape, engine::Vec2 size);

class SdlShapeCache {
 public:
  explicit SdlShapeCache(SDL_Renderer* renderer);
  ~SdlShapeCache();
  SdlShapeCache(const SdlShapeCache&) = delete;
  SdlShapeCache& operator=(const SdlShapeCache&) = delete;

  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // output pixels
    engine::Vec2 origin;                // where the shape's centre lies in the texture, in pixels
    engine::Vec2 pixelsPerUnit;         // texture pixels per shape unit along the shape's x and y
    bool opaque = false;        // every pixel opaque: copied without blending at full alpha
    // For a large picture with wide clear parts (a thin ring), the texel rectangles holding
    // all that is not clear, each row of tiles in runs; empty: copy the whole picture.
    std::vector<SDL_Rect> pieces;
  };
  // The picture of `shape` at `size` tinted `tint` (give it full alpha and fade the texture
  // with an alpha mod, so a fading shape keeps one picture), upright, at about `pixelsPerUnit` output
  // pixels per shape unit; curves divided as finely as at `segmentScale` (the mesh's own
  // pixels per unit). Null texture when it cannot be made (too large, out of texture memory):
  // draw the mesh instead. Must not be called with geometry queued for the current target.
  // The picture stays valid until the next EndFrame.
  const Picture* Get(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, float fillAmount, engine::Vec2 pixelsPerUnit, float segmentScale);
  // Drops the pictures not asked for during the last few frames.
  void EndFrame();

  std::size_t Size() const { return cache_.size(); }

 private:
  Picture Make(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, float fillAmount, engine::Vec2 pixelsPerUnit, float segmentScale);
  // Fills `p.pieces` from the picture's pixels, read from the current render target.
  void FindPieces(Picture& p);

  struct Entry {
    Picture picture;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  Uint32 opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;  // the screen's, when it has no alpha
  std::unordered_map<std::string, Entry> cache_;
  std::string key_;
  engine::Mesh mesh_;
  std::vector<Uint32> readBack_;
  std::uint64_t frame_ = 0;
  std::uint64_t pixels_ = 0;  // held by all pictures
};

}  // namespace platform
