#pragma once
// Draws a frame with SDL: world sprites through the main camera, then the widgets in canvas
// space, on a 1080 x 1920 logical screen that SDL letterboxes into the window.

#include <SDL.h>

#include <vector>

#include "engine/math.h"
#include "engine/shape_mesh.h"
#include "platform/sdl/sdl_shape_cache.h"
#include "platform/sdl/sdl_text.h"

namespace engine {

class Engine;
class Sprite;
class Widget;

class SdlRenderer {
 public:
  static constexpr int kLogicalWidth = 1080;
  static constexpr int kLogicalHeight = 1920;

  SdlRenderer(SDL_Renderer* renderer, FontFiles fonts);

  Color clearColor{14, 18, 38, 255};

  // Draws everything into the back buffer (the caller presents).
  void Draw(const Engine& engine);

  // Shape space of a sprite on `object` to logical pixels.
  static Affine2 WorldToLogical(const Engine& engine, Vec2 position, float angleDeg, Vec2 scale);
  // Shape space of a widget to logical pixels.
  static Affine2 CanvasToLogical(Vec2 centre, float angleDeg, Vec2 scale);

 private:
  void DrawSprites(const Engine& engine);
  void DrawWidget(const Engine& engine, const Widget& w);
  // Every shape joins the mesh, except with SDL's software renderer, where only plain opaque
  // boxes do and other shapes are drawn from the shape cache.
  void DrawShape(const Shape& shape, Vec2 size, Color tint, const Affine2& toLogical, float fillAmount = 1.0f);
  void DrawText(const std::string& text, Vec2 centre, Vec2 boxSize, Vec2 scale, float fontSize, bool bold,
                int align, Color color);
  // Sends the queued mesh, written as it is when it holds only opaque triangles.
  void Flush(bool opaque);

  struct SpriteItem {
    const Sprite* sprite;
    std::uint64_t serial;
  };

  SDL_Renderer* renderer_;
  SdlText text_;
  SdlShapeCache shapes_;
  bool pictures_ = false;  // SDL's software renderer: see DrawShape
  float outputScale_ = 1;  // output pixels per logical pixel
  Mesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SpriteItem> items_;
};

}  // namespace engine
