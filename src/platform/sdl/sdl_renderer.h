#pragma once
// Draws a frame with SDL: world sprites through the main camera, then the widgets in canvas
// space, on a 1080 x 1920 logical screen that SDL letterboxes into the window.

#include <SDL.h>

#include <vector>

#include "engine/math.h"
#include "platform/sdl/sdl_text.h"
#include "engine/shape_mesh.h"

namespace engine {

class Engine;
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
  void DrawText(const std::string& text, Vec2 centre, Vec2 boxSize, Vec2 scale, float fontSize, bool bold,
                int align, Color color);
  void Flush();

  SDL_Renderer* renderer_;
  SdlText text_;
  Mesh mesh_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
