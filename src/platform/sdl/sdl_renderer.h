#pragma once
// Draws a frame with SDL: world sprites through the main camera, then the widgets in canvas
// space, on a 1080 x 1920 logical screen that SDL letterboxes into the window.

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/shape_mesh.h"
#include "platform/sdl/sdl_shape_cache.h"
#include "platform/sdl/sdl_sprite_atlas.h"
#include "platform/sdl/sdl_text.h"

namespace engine {
class Engine;
class Sprite;
class Widget;
}  // namespace engine

namespace platform {

class SdlRenderer {
 public:
  static constexpr int kLogicalWidth = 1080;
  static constexpr int kLogicalHeight = 1920;

  SdlRenderer(SDL_Renderer* renderer, FontFiles fonts);

  engine::Color clearColor{14, 18, 38, 255};

  // Draws everything into the back buffer (the caller presents).
  void Draw(const engine::Engine& engine);

  // Shape space of a sprite on `object` to logical pixels.
  static engine::Affine2 WorldToLogical(const engine::Engine& engine, engine::Vec2 position, float angleDeg, engine::Vec2 scale);
  // Shape space of a widget to logical pixels.
  static engine::Affine2 CanvasToLogical(engine::Vec2 centre, float angleDeg, engine::Vec2 scale);

 private:
  // The enabled sprites of active objects, in drawing order.
  void CollectSprites(const engine::Engine& engine);
  void DrawSprites(const engine::Engine& engine);
  void DrawWidget(const engine::Engine& engine, const engine::Widget& w);
  // With an atlas, shapes of more than a few triangles join the batch as pictures and the rest
  // as meshes. With SDL's software renderer only plain opaque boxes join the mesh and other
  // shapes are drawn from the shape cache. Otherwise every shape joins the mesh.
  void DrawShape(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, const engine::Affine2& toLogical, float fillAmount = 1.0f);
  // SDL's software renderer: plain boxes in the mesh, the rest from the picture cache.
  void DrawShapeAsPicture(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, const engine::Affine2& toLogical, float fillAmount);
  void QueuePicture(const SdlSpriteAtlas::Region& r, engine::Color tint, const engine::Affine2& toLogical);
  void QueueMesh(const engine::Mesh& mesh);
  // `wrapAtBox`: a paragraph, broken into lines at the box width; otherwise only at newlines.
  void DrawText(const std::string& text, engine::Vec2 centre, engine::Vec2 boxSize, engine::Vec2 scale, float fontSize, bool bold,
                int align, engine::Color color, bool wrapAtBox);
  // Sends the queued batch or mesh, written as it is when it holds only opaque triangles.
  void Flush(bool opaque);

  struct SpriteItem {
    const engine::Sprite* sprite;
    std::uint64_t serial;
  };

  SDL_Renderer* renderer_;
  SdlText text_;
  SdlShapeCache shapes_;
  bool pictures_ = false;  // SDL's software renderer: see DrawShape
  float outputScale_ = 1;  // output pixels per logical pixel
  engine::Mesh mesh_;
  bool queuedOpaque_ = true;  // every triangle queued is opaque
  engine::Mesh shapeMesh_;            // scratch for one shape's triangles
  std::vector<SDL_Vertex> vertices_;
  std::unique_ptr<SdlSpriteAtlas> atlas_;
  bool preparing_ = false;  // a walk that only draws the missing pictures into the atlas
  // The batch drawn from the atlas: colours premultiplied by their alpha.
  std::vector<SDL_Vertex> batch_;
  std::vector<int> batchIndices_;
  std::vector<SpriteItem> items_;
};

}  // namespace platform
