#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/text_fit.h"
#include "engine/ui/widgets.h"

namespace platform {

namespace {

constexpr std::size_t kMaxMeshTriangles = 8;

// Turning about y (or x) foreshortens the drawing: 90 degrees is edge-on, 180 mirrors it.
float Foreshortening(float degrees) {
  const float c = std::cos(degrees * engine::kDegToRad);
  return std::abs(c) < 1e-4f ? 0.0f : c;
}

engine::Color Dim(engine::Color c) {
  return {static_cast<std::uint8_t>(c.r * 6 / 10), static_cast<std::uint8_t>(c.g * 6 / 10),
          static_cast<std::uint8_t>(c.b * 6 / 10), c.a};
}

engine::Vec2 ScaleOf(const engine::GameObject& o) {
  const engine::Vec3 s = o.LossyScale();
  const engine::Vec3 e = o.Euler();
  return {s.x * Foreshortening(e.y), s.y * Foreshortening(e.x)};
}

// A round shape turned, or a shape mirrored into itself, looks the same drawn upright: SDL's
// software renderer makes a scratch surface the size of the picture for each turned or mirrored
// copy, which costs many times the copy itself for a large picture.
engine::Affine2 UprightWhereAlike(const engine::Shape& shape, float fillAmount, const engine::Affine2& m) {
  if (shape.highlight > 0 || fillAmount < 1) return m;
  const engine::ShapeKind k = shape.kind;
  const bool round = k == engine::ShapeKind::Circle || k == engine::ShapeKind::Ring;
  const bool mirrorsIntoItself =
      round || k == engine::ShapeKind::Box || k == engine::ShapeKind::RoundedBox || k == engine::ShapeKind::Capsule;
  if (mirrorsIntoItself && m.xy == 0 && m.yx == 0) return {std::abs(m.xx), 0, 0, -std::abs(m.yy), m.tx, m.ty};
  if (!round) return m;
  // A circle stays one only under the same scale along two square axes.
  const float lx = std::hypot(m.xx, m.yx), ly = std::hypot(m.xy, m.yy);
  const float tolerance = 1e-4f * std::max(lx, ly);
  if (std::abs(lx - ly) > tolerance || std::abs(m.xx * m.xy + m.yx * m.yy) > tolerance * std::max(lx, ly)) return m;
  return {lx, 0, 0, -ly, m.tx, m.ty};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer), text_(renderer, std::move(fonts)), shapes_(renderer) {
  // SDL's own software renderer draws shapes from a cache of pictures, one texture each. A GPU
  // (or a GL driver drawing in software) takes the frame in one batch from the sprite atlas,
  // and the whole mesh if it cannot hold one.
  SDL_RendererInfo info{};
  pictures_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (!pictures_) atlas_ = SdlSpriteAtlas::Create(renderer);
  // The software renderer's mesh holds only opaque boxes; a plain mesh is blended.
  queuedOpaque_ = pictures_;
}

engine::Affine2 SdlRenderer::WorldToLogical(const engine::Engine& engine, engine::Vec2 position, float angleDeg, engine::Vec2 scale) {
  const float k = static_cast<float>(kLogicalHeight) / (2.0f * engine.camera.orthographicSize);
  const float c = std::cos(angleDeg * engine::kDegToRad), s = std::sin(angleDeg * engine::kDegToRad);
  // World y points up, logical y down.
  return {k * c * scale.x,  -k * s * scale.y, -k * s * scale.x, -k * c * scale.y,
          k * position.x + kLogicalWidth * 0.5f, kLogicalHeight * 0.5f - k * position.y};
}

engine::Affine2 SdlRenderer::CanvasToLogical(engine::Vec2 centre, float angleDeg, engine::Vec2 scale) {
  const float c = std::cos(angleDeg * engine::kDegToRad), s = std::sin(angleDeg * engine::kDegToRad);
  return {c * scale.x, -s * scale.y, -s * scale.x, -c * scale.y, centre.x + kLogicalWidth * 0.5f,
          kLogicalHeight * 0.5f - centre.y};
}

void SdlRenderer::Flush(bool opaque) {
  if (!batchIndices_.empty()) {
    // An opaque run holds only plain triangles: sampling the white block for each of their
    // pixels (the backdrop covers the screen) would be wasted.
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, opaque ? nullptr : atlas_->texture(), batch_.data(), static_cast<int>(batch_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    batch_.clear();
    batchIndices_.clear();
  }
  if (mesh_.indices.empty()) return;
  // An opaque triangle written as it is looks the same as one blended, and SDL's software
  // renderer blends each through a scratch surface of its own.
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  DrawMesh(renderer_, mesh_, vertices_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  mesh_.Clear();
}

void SdlRenderer::Draw(const engine::Engine& engine) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  outputScale_ = sx > 0 ? sx : 1;
  CollectSprites(engine);
  const std::vector<engine::Widget*> widgets = engine::UiSystem::WidgetsInDrawOrder(engine);
  if (atlas_) {
    // New pictures go into the atlas before the frame starts: a change of render target in
    // the middle makes a GL driver drawing in software finish all it has queued first.
    preparing_ = true;
    DrawSprites(engine);
    for (const engine::Widget* w : widgets) DrawWidget(engine, *w);
    preparing_ = false;
    atlas_->FinishDrawing();
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  SDL_RenderClear(renderer_);
  DrawSprites(engine);
  for (const engine::Widget* w : widgets) DrawWidget(engine, *w);
  Flush(queuedOpaque_);
  text_.EndFrame();
  shapes_.EndFrame();
  if (atlas_) atlas_->EndFrame();
}

void SdlRenderer::QueueMesh(const engine::Mesh& mesh) {
  const bool opaque = std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
                                  [](const engine::MeshVertex& v) { return v.color.a == 255; });
  // Opaque runs go without blending (no read of the pixels beneath: the backdrop alone covers
  // the screen).
  if (opaque != queuedOpaque_) {
    Flush(queuedOpaque_);
    queuedOpaque_ = opaque;
  }
  const int base = static_cast<int>(batch_.size());
  const SDL_FPoint white = atlas_->WhiteUv();
  for (const engine::MeshVertex& v : mesh.vertices)
    batch_.push_back({{v.position.x, v.position.y}, SdlSpriteAtlas::Premultiplied(v.color), white});
  for (int i : mesh.indices) batchIndices_.push_back(base + i);
}

void SdlRenderer::QueuePicture(const SdlSpriteAtlas::Region& r, engine::Color tint, const engine::Affine2& toLogical) {
  if (queuedOpaque_) {
    Flush(true);
    queuedOpaque_ = false;
  }
  // Region texel (u, v) holds the shape point ((u - origin.x) / ppu.x, (origin.y - v) / ppu.y).
  const float side = static_cast<float>(atlas_->side());
  const SDL_Color colour = SdlSpriteAtlas::Premultiplied(tint);
  const int base = static_cast<int>(batch_.size());
  const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
  for (const auto& [u, v] : {std::pair{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}}) {
    const engine::Vec2 at = toLogical.Apply({(u - r.origin.x) / r.pixelsPerUnit.x, (r.origin.y - v) / r.pixelsPerUnit.y});
    batch_.push_back({{at.x, at.y}, colour, {(static_cast<float>(r.x) + u) / side, (static_cast<float>(r.y) + v) / side}});
  }
  for (int i : {0, 1, 2, 0, 2, 3}) batchIndices_.push_back(base + i);
}

void SdlRenderer::DrawShape(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, const engine::Affine2& toLogical, float fillAmount) {
  if (pictures_) {
    DrawShapeAsPicture(shape, size, tint, UprightWhereAlike(shape, fillAmount, toLogical), fillAmount);
    return;
  }
  if (atlas_) {
    const engine::Vec2 ppu = SdlSpriteAtlas::WorthAPicture(shape, fillAmount)
                         ? SdlSpriteAtlas::ScaleStep({std::hypot(toLogical.xx, toLogical.yx) * outputScale_,
                                                      std::hypot(toLogical.xy, toLogical.yy) * outputScale_})
                         : engine::Vec2{};
    if (tint.a > 0 && SdlSpriteAtlas::Fits(shape, size, ppu)) {
      std::optional<SdlSpriteAtlas::Region> r = atlas_->Find(shape, size, ppu);
      if (preparing_) {
        if (!r) atlas_->Make(shape, size, ppu);
        return;
      }
      if (!r) {
        // The queued pictures must be drawn before the atlas changes.
        Flush(queuedOpaque_);
        r = atlas_->Make(shape, size, ppu);
        atlas_->FinishDrawing();
      }
      if (r) {
        QueuePicture(*r, tint, toLogical);
        return;
      }
    }
    if (preparing_) return;
    shapeMesh_.Clear();
    AppendShape(shapeMesh_, shape, size, tint, toLogical, fillAmount);
    if (!shapeMesh_.indices.empty()) QueueMesh(shapeMesh_);
    return;
  }
  AppendShape(mesh_, shape, size, tint, toLogical, fillAmount);
}

void SdlRenderer::DrawShapeAsPicture(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, const engine::Affine2& toLogical,
                                     float fillAmount) {
  // SDL's software renderer tests every pixel of each triangle's bounding box, so a curve's thin
  // fan triangles cost many times its area, and a gradient costs divisions at every pixel: only
  // opaque shapes of one colour and a few triangles (plain boxes) stay in the mesh.
  const bool maybePlain = tint.a == 255 && shape.fill.a == 255 && shape.glow <= 0 && shape.outlineWidth <= 0 &&
                          shape.highlight <= 0 && !shape.radialGradient;
  if (maybePlain) {
    const std::size_t firstVertex = mesh_.vertices.size(), firstIndex = mesh_.indices.size();
    AppendShape(mesh_, shape, size, tint, toLogical, fillAmount);
    const auto first = mesh_.vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex);
    if (mesh_.indices.size() - firstIndex <= 3 * kMaxMeshTriangles && first != mesh_.vertices.end() &&
        first->color.a == 255 &&
        std::all_of(first, mesh_.vertices.end(), [c = first->color](const engine::MeshVertex& v) { return v.color == c; }))
      return;
    mesh_.vertices.resize(firstVertex);
    mesh_.indices.resize(firstIndex);
  }
  Flush(true);
  // Scales are rounded to 1/4096 of a pixel per unit, so a turning sprite's rounding noise does
  // not make a new picture every frame; a widget has about one pixel per unit, so the step must
  // stay far below that.
  const auto quantize = [](float v) { return std::round(v * 4096.0f) / 4096.0f; };
  const engine::Vec2 ppu{quantize(std::hypot(toLogical.xx, toLogical.yx) * outputScale_),
                 quantize(std::hypot(toLogical.xy, toLogical.yy) * outputScale_)};
  if (ppu.x <= 0 || ppu.y <= 0) return;
  const engine::Color solid{tint.r, tint.g, tint.b, 255};
  const SdlShapeCache::Picture* p = shapes_.Get(shape, size, solid, fillAmount, ppu, quantize(toLogical.Scale()));
  if (!p) {
    AppendShape(mesh_, shape, size, tint, toLogical, fillAmount);
    Flush(false);
    return;
  }
  SDL_SetTextureAlphaMod(p->texture, tint.a);
  SDL_SetTextureBlendMode(p->texture, p->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // Texture pixel (u, v) holds the shape point ((u - origin.x) / ppu.x, (origin.y - v) / ppu.y).
  const auto corner = [&](float u, float v) {
    return toLogical.Apply({(u - p->origin.x) / p->pixelsPerUnit.x, (p->origin.y - v) / p->pixelsPerUnit.y});
  };
  const float w = static_cast<float>(p->width), h = static_cast<float>(p->height);
  if (toLogical.xy == 0 && toLogical.yx == 0 && toLogical.xx > 0 && toLogical.yy < 0) {
    // Upright: a plain copy, one texture pixel to one output pixel, placed on whole output
    // pixels. The renderer rounds down; a quarter pixel more keeps every place and size.
    const engine::Vec2 at = corner(0, 0);
    const float x = (std::round(at.x * outputScale_) + 0.25f) / outputScale_;
    const float y = (std::round(at.y * outputScale_) + 0.25f) / outputScale_;
    const auto copy = [&](const SDL_Rect& r) {
      const SDL_FRect dst{x + static_cast<float>(r.x) / outputScale_, y + static_cast<float>(r.y) / outputScale_,
                          (static_cast<float>(r.w) + 0.25f) / outputScale_,
                          (static_cast<float>(r.h) + 0.25f) / outputScale_};
      SDL_RenderCopyF(renderer_, p->texture, &r, &dst);
    };
    if (p->pieces.empty()) copy({0, 0, p->width, p->height});
    for (const SDL_Rect& piece : p->pieces) copy(piece);
    return;
  }
  // Turned or mirrored: a rotated copy. (SDL's software renderer can crash on a textured
  // triangle that is mirrored and reaches past the screen's edges.) Texel u runs along the
  // shape's x, texel v against its y.
  const engine::Vec2 ax{toLogical.xx, toLogical.yx}, ay{toLogical.xy, toLogical.yy};
  const float angle = std::atan2(ax.y, ax.x);
  const engine::Vec2 vAfterTurn{-std::sin(angle), std::cos(angle)};
  const bool flip = -(ay.x * vAfterTurn.x + ay.y * vAfterTurn.y) < 0;
  const float dw = w * ax.Length() / p->pixelsPerUnit.x, dh = h * ay.Length() / p->pixelsPerUnit.y;
  const engine::Vec2 centre = corner(w * 0.5f, h * 0.5f);
  const SDL_FRect dst{centre.x - dw * 0.5f, centre.y - dh * 0.5f, dw, dh};
  SDL_RenderCopyExF(renderer_, p->texture, nullptr, &dst, angle / engine::kDegToRad, nullptr,
                    flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlRenderer::CollectSprites(const engine::Engine& engine) {
  items_.clear();
  for (engine::GameObject* o : engine.Objects()) {
    if (!o->ActiveInHierarchy()) continue;
    for (const auto& c : o->Components())
      if (auto* s = dynamic_cast<const engine::Sprite*>(c.get()); s && s->enabled) items_.push_back({s, o->serial()});
  }
  std::stable_sort(items_.begin(), items_.end(), [](const SpriteItem& a, const SpriteItem& b) {
    return a.sprite->sortingOrder != b.sprite->sortingOrder ? a.sprite->sortingOrder < b.sprite->sortingOrder
                                                            : a.serial < b.serial;
  });
}

void SdlRenderer::DrawSprites(const engine::Engine& engine) {
  for (const SpriteItem& it : items_) {
    const engine::GameObject& o = it.sprite->gameObject();
    engine::Vec2 scale = ScaleOf(o);
    if (it.sprite->flipX) scale.x = -scale.x;
    DrawShape(it.sprite->shape, it.sprite->size, it.sprite->color,
              WorldToLogical(engine, o.Position().XY(), o.Euler().z, scale));
  }
  Flush(queuedOpaque_);
}

void SdlRenderer::DrawWidget(const engine::Engine& engine, const engine::Widget& w) {
  const engine::GameObject& o = w.gameObject();
  const engine::Vec2 centre = w.CanvasCenter();
  const engine::Vec2 scale = ScaleOf(o);
  const engine::Affine2 toLogical = CanvasToLogical(centre, o.Euler().z, scale);
  if (auto* image = dynamic_cast<const engine::Image*>(&w)) {
    DrawShape(image->shape, w.size, image->color, toLogical, image->fillAmount);
  } else if (auto* button = dynamic_cast<const engine::Button*>(&w)) {
    const engine::Color c = !button->interactable ? Dim(button->normalColor)
                    : button->pressed     ? button->pressedColor
                                          : button->normalColor;
    if (engine.ui().padNavigation && engine.ui().Selected() == button) {
      // The pad's highlight: a gold rim.
      engine::Shape rimmed = button->shape;
      rimmed.outlineWidth = 0.08f;
      rimmed.outline = {255, 214, 92, 255};
      DrawShape(rimmed, w.size, c, toLogical);
    } else {
      DrawShape(button->shape, w.size, c, toLogical);
    }
  } else if (auto* slider = dynamic_cast<const engine::Slider*>(&w)) {
    const float share = slider->maxValue > 0 ? std::clamp(slider->value / slider->maxValue, 0.0f, 1.0f) : 0.0f;
    DrawShape(engine::Shape{.kind = engine::ShapeKind::Capsule}, w.size, slider->backgroundColor, toLogical);
    // The fill image is drawn by itself; it only needs to know how far to fill.
    if (slider->fill) {
      slider->fill->fillAmount = share;
    } else {
      DrawShape(engine::Shape{.kind = engine::ShapeKind::Capsule}, w.size, {120, 220, 140, 255}, toLogical, share);
    }
  } else if (auto* label = dynamic_cast<const engine::Label*>(&w)) {
    if (label->text.empty() || label->color.a == 0) return;
    DrawText(label->text, centre, w.size, scale, static_cast<float>(engine::FittedPixelSize(*label, text_)),
             label->bold, static_cast<int>(label->align), label->color, label->wrap);
  } else if (auto* field = dynamic_cast<const engine::InputField*>(&w)) {
    const engine::Color rim = field->focused ? engine::Color{92, 200, 255, 255} : engine::Color{150, 160, 190, 255};
    const engine::Shape box{.kind = engine::ShapeKind::RoundedBox, .outlineWidth = 0.04f, .outline = rim};
    DrawShape(box, w.size, {245, 247, 252, 255}, toLogical);
    const bool empty = field->text.empty();
    // A blinking caret while typing.
    const bool caret = field->focused && std::fmod(engine.time.unscaledTime, 1.0) < 0.5;
    const std::string shown = (empty ? field->placeholder : field->text) + (caret && !empty ? "|" : "");
    const engine::Vec2 inner{w.size.x - 40, w.size.y};
    DrawText(empty && caret ? "|" : shown, centre, inner, scale, field->fontSize, false, 0,
             empty && !caret ? engine::Color{96, 102, 122, 255} : engine::Color{20, 24, 40, 255}, false);
  }
}

void SdlRenderer::DrawText(const std::string& text, engine::Vec2 centre, engine::Vec2 boxSize, engine::Vec2 scale, float fontSize,
                           bool bold, int align, engine::Color color, bool wrapAtBox) {
  if (preparing_ || text.empty() || color.a == 0 || scale.x == 0 || scale.y == 0) return;
  const int px = static_cast<int>(std::lround(fontSize));
  // A paragraph wraps at the box width; anything else only breaks at newlines.
  const int wrap = wrapAtBox ? static_cast<int>(boxSize.x) : 0;
  const SdlText::Rendered r = text_.Get(text, px, bold, wrap, align);
  if (!r.texture) return;
  Flush(queuedOpaque_);
  const float sx = std::abs(scale.x), sy = std::abs(scale.y);
  const float w = static_cast<float>(r.width) * sx, h = static_cast<float>(r.height) * sy;
  const float left = centre.x - boxSize.x * 0.5f * sx;
  float x = centre.x - w * 0.5f;
  if (align == static_cast<int>(engine::TextAlign::Left)) x = left;
  if (align == static_cast<int>(engine::TextAlign::Right)) x = centre.x + boxSize.x * 0.5f * sx - w;
  const SDL_FRect dst{x + kLogicalWidth * 0.5f, kLogicalHeight * 0.5f - centre.y - h * 0.5f, w, h};
  SDL_SetTextureColorMod(r.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(r.texture, color.a);
  SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
}

}  // namespace platform
