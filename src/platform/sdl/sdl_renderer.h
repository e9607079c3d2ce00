#pragma once
// Draws a frame with SDL: world sprites through the main camera, then the widgets in canvas
// space, on a 1080 x 1920 logical screen that SDL letterboxes into the window.

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/shape_mesh.h"
#include "platform/sdl/sdl_composed_frame.h"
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

  // The sprite atlas the frames are drawn from; null for SDL's software renderer.
  const SdlSpriteAtlas* atlas() const { return atlas_.get(); }
  // SDL's software renderer: the window rectangles the last Draw changed (the rest shows the
  // frame before it); null when it may have changed anywhere.
  const std::vector<SDL_Rect>* Changed() const { return composed_ ? frame_.Changed() : nullptr; }
  // The next frame is drawn whole: the window was uncovered or resized.
  void DrawAllNext() { frame_.DrawAllNext(); }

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
  // shapes are laid onto the window from the shape cache. Otherwise every shape joins the mesh.
  void DrawShape(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, const engine::Affine2& toLogical, float fillAmount = 1.0f);
  // SDL's software renderer: plain boxes in the mesh, the rest from the picture cache.
  void DrawShapeAsPicture(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, const engine::Affine2& toLogical, float fillAmount);
  // SDL's software renderer: a frame on the window's surface, for the compositor.
  bool BeginComposing();
  void QueuePicture(const SdlSpriteAtlas::Region& r, engine::Color tint, const engine::Affine2& toLogical);
  // A text's region over `dst` (logical pixels).
  void QueueText(const SdlSpriteAtlas::Region& r, engine::Color color, const SDL_FRect& dst);
  void QueueQuad(const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4], SDL_Color colour);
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
  bool pictures_ = false;  // SDL's software renderer: see DrawShape
  // Pictures and text are laid onto the window's surface by the compositor (SDL's software
  // renderer on a surface of a 32-bit format with byte-sized channels).
  bool compose_ = false;
  SdlText text_;
  std::unique_ptr<SdlShapeCache> shapes_;
  SdlComposedFrame frame_;
  bool composed_ = false;  // the last Draw was a composed frame
  SDL_Rect viewport_{};    // the logical screen in output pixels
  float outputScale_ = 1;  // output pixels per logical pixel
  engine::Mesh mesh_;
  bool queuedOpaque_ = true;  // every triangle queued is opaque
  engine::Mesh shapeMesh_;            // scratch for one shape's triangles
  std::vector<SDL_Vertex> vertices_;
  std::unique_ptr<SdlSpriteAtlas> atlas_;
  bool preparing_ = false;  // a walk that only draws the missing pictures into the atlas
  // What that walk found for each shape, so the drawing walk need not look again; the scale,
  // size and fill tell a shape that changed in between.
  struct Prepared {
    std::optional<SdlSpriteAtlas::Region> region;
    engine::Vec2 pixelsPerUnit, size;
    float fillAmount;
  };
  std::vector<Prepared> prepared_;
  std::size_t nextPrepared_ = 0;
  // The same for texts: the rendering and its place in the atlas, told by the text itself.
  struct PreparedText {
    const std::string* text;
    int pixelSize, wrap, align;
    bool bold;
    SdlText::Rendered rendered;
    std::optional<SdlSpriteAtlas::Region> region;
  };
  std::vector<PreparedText> preparedTexts_;
  std::size_t nextPreparedText_ = 0;
  // The batch drawn from the atlas: colours premultiplied by their alpha.
  std::vector<SDL_Vertex> batch_;
  std::vector<int> batchIndices_;
  std::vector<SpriteItem> items_;
};

}  // namespace platform
