#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace engine {

namespace {

// Turning about y (or x) foreshortens the drawing: 90 degrees is edge-on, 180 mirrors it.
float Foreshortening(float degrees) {
  const float c = std::cos(degrees * kDegToRad);
  return std::abs(c) < 1e-4f ? 0.0f : c;
}

Color Dim(Color c) {
  return {static_cast<std::uint8_t>(c.r * 6 / 10), static_cast<std::uint8_t>(c.g * 6 / 10),
          static_cast<std::uint8_t>(c.b * 6 / 10), c.a};
}

Vec2 ScaleOf(const GameObject& o) {
  const Vec3 s = o.LossyScale();
  const Vec3 e = o.Euler();
  return {s.x * Foreshortening(e.y), s.y * Foreshortening(e.x)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontFiles fonts) : renderer_(renderer), text_(renderer, std::move(fonts)) {}

Affine2 SdlRenderer::WorldToLogical(const Engine& engine, Vec2 position, float angleDeg, Vec2 scale) {
  const float k = static_cast<float>(kLogicalHeight) / (2.0f * engine.camera.orthographicSize);
  const float c = std::cos(angleDeg * kDegToRad), s = std::sin(angleDeg * kDegToRad);
  // World y points up, logical y down.
  return {k * c * scale.x,  -k * s * scale.y, -k * s * scale.x, -k * c * scale.y,
          k * position.x + kLogicalWidth * 0.5f, kLogicalHeight * 0.5f - k * position.y};
}

Affine2 SdlRenderer::CanvasToLogical(Vec2 centre, float angleDeg, Vec2 scale) {
  const float c = std::cos(angleDeg * kDegToRad), s = std::sin(angleDeg * kDegToRad);
  return {c * scale.x, -s * scale.y, -s * scale.x, -c * scale.y, centre.x + kLogicalWidth * 0.5f,
          kLogicalHeight * 0.5f - centre.y};
}

void SdlRenderer::Flush() {
  if (mesh_.indices.empty()) return;
  vertices_.clear();
  vertices_.reserve(mesh_.vertices.size());
  for (const MeshVertex& v : mesh_.vertices)
    vertices_.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {0, 0}});
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), mesh_.indices.data(),
                     static_cast<int>(mesh_.indices.size()));
  mesh_.Clear();
}

void SdlRenderer::Draw(const Engine& engine) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  SDL_RenderClear(renderer_);
  DrawSprites(engine);
  for (const Widget* w : UiSystem::WidgetsInDrawOrder(engine)) DrawWidget(engine, *w);
  Flush();
  text_.EndFrame();
}

void SdlRenderer::DrawSprites(const Engine& engine) {
  struct Item {
    const Sprite* sprite;
    std::uint64_t serial;
  };
  std::vector<Item> items;
  for (GameObject* o : engine.Objects()) {
    if (!o->ActiveInHierarchy()) continue;
    for (const auto& c : o->Components())
      if (auto* s = dynamic_cast<const Sprite*>(c.get()); s && s->enabled) items.push_back({s, o->serial()});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.sprite->sortingOrder != b.sprite->sortingOrder ? a.sprite->sortingOrder < b.sprite->sortingOrder
                                                            : a.serial < b.serial;
  });
  for (const Item& it : items) {
    const GameObject& o = it.sprite->gameObject();
    Vec2 scale = ScaleOf(o);
    if (it.sprite->flipX) scale.x = -scale.x;
    AppendShape(mesh_, it.sprite->shape, it.sprite->size, it.sprite->color,
                WorldToLogical(engine, o.Position().XY(), o.Euler().z, scale));
  }
  Flush();
}

void SdlRenderer::DrawWidget(const Engine& engine, const Widget& w) {
  const GameObject& o = w.gameObject();
  const Vec2 centre = w.CanvasCenter();
  const Vec2 scale = ScaleOf(o);
  const Affine2 toLogical = CanvasToLogical(centre, o.Euler().z, scale);
  if (auto* image = dynamic_cast<const Image*>(&w)) {
    AppendShape(mesh_, image->shape, w.size, image->color, toLogical, image->fillAmount);
  } else if (auto* button = dynamic_cast<const Button*>(&w)) {
    const Color c = !button->interactable ? Dim(button->normalColor)
                    : button->pressed     ? button->pressedColor
                                          : button->normalColor;
    if (engine.ui().padNavigation && engine.ui().Selected() == button) {
      // The pad's highlight: a gold rim.
      Shape rimmed = button->shape;
      rimmed.outlineWidth = 0.08f;
      rimmed.outline = {255, 214, 92, 255};
      AppendShape(mesh_, rimmed, w.size, c, toLogical);
    } else {
      AppendShape(mesh_, button->shape, w.size, c, toLogical);
    }
  } else if (auto* slider = dynamic_cast<const Slider*>(&w)) {
    const float share = slider->maxValue > 0 ? std::clamp(slider->value / slider->maxValue, 0.0f, 1.0f) : 0.0f;
    AppendShape(mesh_, Shape::Of(ShapeKind::Capsule), w.size, slider->backgroundColor, toLogical);
    // The fill image is drawn by itself; it only needs to know how far to fill.
    if (slider->fill) {
      slider->fill->fillAmount = share;
    } else {
      AppendShape(mesh_, Shape::Of(ShapeKind::Capsule), w.size, {120, 220, 140, 255}, toLogical, share);
    }
  } else if (auto* label = dynamic_cast<const Label*>(&w)) {
    DrawText(label->text, centre, w.size, scale, label->fontSize, label->bold, static_cast<int>(label->align),
             label->color);
  } else if (auto* field = dynamic_cast<const InputField*>(&w)) {
    Shape box = Shape::Of(ShapeKind::RoundedBox);
    box.outlineWidth = 0.04f;
    box.outline = field->focused ? Color{92, 200, 255, 255} : Color{150, 160, 190, 255};
    AppendShape(mesh_, box, w.size, {245, 247, 252, 255}, toLogical);
    const bool empty = field->text.empty();
    // A blinking caret while typing.
    const bool caret = field->focused && std::fmod(engine.time.unscaledTime, 1.0) < 0.5;
    const std::string shown = (empty ? field->placeholder : field->text) + (caret && !empty ? "|" : "");
    const Vec2 inner{w.size.x - 40, w.size.y};
    DrawText(empty && caret ? "|" : shown, centre, inner, scale, field->fontSize, false, 0,
             empty && !caret ? Color{140, 145, 160, 255} : Color{20, 24, 40, 255});
  }
}

void SdlRenderer::DrawText(const std::string& text, Vec2 centre, Vec2 boxSize, Vec2 scale, float fontSize,
                           bool bold, int align, Color color) {
  if (text.empty() || color.a == 0 || scale.x == 0 || scale.y == 0) return;
  const int px = static_cast<int>(std::lround(fontSize));
  // Text wraps at the box width; a box narrower than three letters' height was never sized for
  // its text, so it only breaks at newlines.
  const int wrap = boxSize.x >= 3.0f * fontSize ? static_cast<int>(boxSize.x) : 0;
  const SdlText::Rendered r = text_.Get(text, px, bold, wrap, align);
  if (!r.texture) return;
  Flush();
  const float sx = std::abs(scale.x), sy = std::abs(scale.y);
  const float w = static_cast<float>(r.width) * sx, h = static_cast<float>(r.height) * sy;
  const float left = centre.x - boxSize.x * 0.5f * sx;
  float x = centre.x - w * 0.5f;
  if (align == static_cast<int>(TextAlign::Left)) x = left;
  if (align == static_cast<int>(TextAlign::Right)) x = centre.x + boxSize.x * 0.5f * sx - w;
  const SDL_FRect dst{x + kLogicalWidth * 0.5f, kLogicalHeight * 0.5f - centre.y - h * 0.5f, w, h};
  SDL_SetTextureColorMod(r.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(r.texture, color.a);
  SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
}

}  // namespace engine
