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

// A text joins the atlas once it has stayed this many frames: a counter that changes every
// frame would fill the atlas with numbers drawn once.
constexpr std::uint64_t kSteadyTextFrames = 30;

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

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Surface* WindowSurface(SDL_Renderer* renderer) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  return window ? SDL_GetWindowSurface(window) : nullptr;
}

bool Composable(SDL_Renderer* renderer) {
  if (!IsSoftware(renderer)) return false;
  const SDL_Surface* s = WindowSurface(renderer);
  return s && SdlSurfaceCompositor::PictureFormat(s->format->format) != SDL_PIXELFORMAT_UNKNOWN;
}

// Where SDL_RenderSetLogicalSize puts the logical screen in an output of `w` x `h` pixels,
// worked out as SDL does: bars above and below or at the sides, whole pixels wide.
SDL_Rect LetterboxViewport(int w, int h) {
  const float want = static_cast<float>(SdlRenderer::kLogicalWidth) / SdlRenderer::kLogicalHeight;
  const float real = static_cast<float>(w) / static_cast<float>(h);
  if (std::abs(want - real) < 0.0001f) return {0, 0, w, h};
  if (want > real) {
    const int vh = static_cast<int>(std::floor(SdlRenderer::kLogicalHeight * (static_cast<float>(w) / SdlRenderer::kLogicalWidth)));
    return {0, (h - vh) / 2, w, vh};
  }
  const int vw = static_cast<int>(std::floor(SdlRenderer::kLogicalWidth * (static_cast<float>(h) / SdlRenderer::kLogicalHeight)));
  return {(w - vw) / 2, 0, vw, h};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer),
      pictures_(IsSoftware(renderer)),
      compose_(Composable(renderer)),
      text_(renderer, std::move(fonts)) {
  // SDL's own software renderer lays shapes onto the window from a cache of pictures. A GPU
  // (or a GL driver drawing in software) takes the frame in one batch from the sprite atlas,
  // and the whole mesh if it cannot hold one.
  if (!pictures_) atlas_ = SdlSpriteAtlas::Create(renderer);
  // The atlas and the compositor take text as coverage masks.
  if (atlas_ || compose_) text_.UseMasks();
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

bool SdlRenderer::BeginComposing() {
  SDL_Surface* surface = WindowSurface(renderer_);
  int w = 0, h = 0;
  if (!surface || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
  viewport_ = LetterboxViewport(w, h);
  if (!frame_.Begin(renderer_, surface, viewport_, clearColor)) return false;
  const Uint32 format = SdlSurfaceCompositor::PictureFormat(surface->format->format);
  if (!shapes_ || shapes_->PictureFormat() != format) shapes_ = std::make_unique<SdlShapeCache>(renderer_, format);
  return true;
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
    // A full atlas may empty a page the frame uses (nothing is queued yet); the walk then
    // starts again and makes what went with it.
    for (int walk = 0; walk < 2; ++walk) {
      atlas_->AllowEmptyingPagesInUse(walk == 0);
      preparing_ = true;
      prepared_.clear();
      preparedTexts_.clear();
      DrawSprites(engine);
      for (const engine::Widget* w : widgets) DrawWidget(engine, *w);
      preparing_ = false;
      if (!atlas_->EmptiedPageInUse()) break;
    }
    atlas_->AllowEmptyingPagesInUse(false);
    nextPrepared_ = nextPreparedText_ = 0;
    atlas_->FinishDrawing();
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // A composed frame clears only what it draws again.
  composed_ = compose_ && BeginComposing();
  if (!composed_) {
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
  }
  DrawSprites(engine);
  for (const engine::Widget* w : widgets) DrawWidget(engine, *w);
  Flush(queuedOpaque_);
  if (composed_) frame_.End();
  text_.EndFrame();
  if (shapes_) shapes_->EndFrame();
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

void SdlRenderer::QueueQuad(const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4], SDL_Color colour) {
  if (queuedOpaque_) {
    Flush(true);
    queuedOpaque_ = false;
  }
  const int base = static_cast<int>(batch_.size());
  for (int i = 0; i < 4; ++i) batch_.push_back({corners[i], colour, uv[i]});
  for (int i : {0, 1, 2, 0, 2, 3}) batchIndices_.push_back(base + i);
}

void SdlRenderer::QueuePicture(const SdlSpriteAtlas::Region& r, engine::Color tint, const engine::Affine2& toLogical) {
  // Region texel (u, v) holds the shape point ((u - origin.x) / ppu.x, (origin.y - v) / ppu.y).
  const float side = static_cast<float>(atlas_->side());
  const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
  SDL_FPoint corners[4], uv[4];
  int i = 0;
  for (const auto& [u, v] : {std::pair{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}}) {
    const engine::Vec2 at = toLogical.Apply({(u - r.origin.x) / r.pixelsPerUnit.x, (r.origin.y - v) / r.pixelsPerUnit.y});
    corners[i] = {at.x, at.y};
    uv[i++] = {(static_cast<float>(r.x) + u) / side, (static_cast<float>(r.y) + v) / side};
  }
  QueueQuad(corners, uv, SdlSpriteAtlas::Premultiplied(tint));
}

void SdlRenderer::QueueText(const SdlSpriteAtlas::Region& r, engine::Color color, const SDL_FRect& dst) {
  const float side = static_cast<float>(atlas_->side());
  const float u0 = static_cast<float>(r.x) / side, v0 = static_cast<float>(r.y) / side;
  const float u1 = static_cast<float>(r.x + r.width) / side, v1 = static_cast<float>(r.y + r.height) / side;
  const SDL_FPoint corners[4] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  QueueQuad(corners, uv, SdlSpriteAtlas::Premultiplied(color));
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
    const bool picture = tint.a > 0 && SdlSpriteAtlas::Fits(shape, size, ppu);
    if (preparing_) {
      std::optional<SdlSpriteAtlas::Region> r;
      if (picture) {
        r = atlas_->Find(shape, size, ppu);
        if (!r) r = atlas_->Make(shape, size, ppu);
      }
      prepared_.push_back({r, ppu, size, fillAmount});
      return;
    }
    std::optional<SdlSpriteAtlas::Region> r;
    bool known = false;
    if (nextPrepared_ < prepared_.size()) {
      const Prepared& p = prepared_[nextPrepared_];
      known = p.pixelsPerUnit == ppu && p.size == size && p.fillAmount == fillAmount;
      if (known) r = p.region;
    }
    ++nextPrepared_;
    if (picture) {
      if (!known) r = atlas_->Find(shape, size, ppu);
      if (!r && !known) {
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
    shapeMesh_.Clear();
    AppendShape(shapeMesh_, shape, size, tint, toLogical, fillAmount);
    if (!shapeMesh_.indices.empty()) QueueMesh(shapeMesh_);
    return;
  }
  AppendShape(mesh_, shape, size, tint, toLogical, fillAmount);
}

void SdlRenderer::DrawShapeAsPicture(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, const engine::Affine2& toLogical,
                                     float fillAmount) {
  const bool plain = tint.a == 255 && shape.fill.a == 255 && shape.glow <= 0 && shape.outlineWidth <= 0 &&
                     shape.highlight <= 0 && !shape.radialGradient;
  if (!frame_.Active()) {
    // No compositor: SDL's own triangles, which test every pixel of each triangle's bounding
    // box, so a curve's thin fan triangles cost many times its area. Plain opaque shapes go
    // without blending.
    AppendShape(mesh_, shape, size, tint, toLogical, fillAmount);
    Flush(!plain);
    return;
  }
  if (tint.a == 0 || fillAmount <= 0) return;
  const float s = outputScale_;
  if (plain && shape.kind == engine::ShapeKind::Box && toLogical.xy == 0 && toLogical.yx == 0) {
    // An upright box of one colour fills the output pixels whose centres it covers.
    const engine::Vec2 a = toLogical.Apply({-size.x * 0.5f, -size.y * 0.5f});
    const engine::Vec2 b = toLogical.Apply({-size.x * 0.5f + size.x * std::min(fillAmount, 1.0f), size.y * 0.5f});
    const auto edge = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    const int x0 = edge(viewport_.x + std::min(a.x, b.x) * s), x1 = edge(viewport_.x + std::max(a.x, b.x) * s);
    const int y0 = edge(viewport_.y + std::min(a.y, b.y) * s), y1 = edge(viewport_.y + std::max(a.y, b.y) * s);
    frame_.Fill({x0, y0, x1 - x0, y1 - y0}, Multiply(shape.fill, tint));
    return;
  }
  // Scales are rounded to 1/4096 of a pixel per unit, so a turning sprite's rounding noise does
  // not make a new picture every frame; a widget has about one pixel per unit, so the step must
  // stay far below that.
  const auto quantize = [](float v) { return std::round(v * 4096.0f) / 4096.0f; };
  const engine::Vec2 ppu{quantize(std::hypot(toLogical.xx, toLogical.yx) * s), quantize(std::hypot(toLogical.xy, toLogical.yy) * s)};
  if (ppu.x <= 0 || ppu.y <= 0) return;
  const engine::Color solid{tint.r, tint.g, tint.b, 255};
  const SdlShapeCache::Picture* p = shapes_->Get(shape, size, solid, fillAmount, ppu, quantize(toLogical.Scale()));
  if (!p) {
    shapeMesh_.Clear();
    AppendShape(shapeMesh_, shape, size, tint, toLogical, fillAmount);
    frame_.Mesh(shapeMesh_, true);
    return;
  }
  // Texel (u, v) holds the shape point ((u - origin.x) / ppu.x, (origin.y - v) / ppu.y).
  const float kx = 1 / p->pixelsPerUnit.x, ky = -1 / p->pixelsPerUnit.y;
  const engine::Vec2 corner = toLogical.Apply({-p->origin.x * kx, -p->origin.y * ky});
  if (toLogical.xy == 0 && toLogical.yx == 0 && toLogical.xx > 0 && toLogical.yy < 0) {
    // Upright: one texel to one output pixel, placed on whole output pixels.
    frame_.Picture(*p, viewport_.x + static_cast<int>(std::lround(corner.x * s)),
                   viewport_.y + static_cast<int>(std::lround(corner.y * s)), tint.a);
    return;
  }
  frame_.TurnedPicture(*p,
                       {s * toLogical.xx * kx, s * toLogical.xy * ky, s * toLogical.yx * kx, s * toLogical.yy * ky,
                        static_cast<float>(viewport_.x) + s * corner.x, static_cast<float>(viewport_.y) + s * corner.y},
                       tint.a);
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
  if ((preparing_ && !atlas_) || text.empty() || color.a == 0 || scale.x == 0 || scale.y == 0) return;
  const int px = static_cast<int>(std::lround(fontSize));
  // A paragraph wraps at the box width; anything else only breaks at newlines.
  const int wrap = wrapAtBox ? static_cast<int>(boxSize.x) : 0;
  SdlText::Rendered r;
  std::optional<SdlSpriteAtlas::Region> region;
  if (preparing_) {
    r = text_.Get(text, px, bold, wrap, align);
    if (r.coverage && r.age >= kSteadyTextFrames) {
      region = atlas_->FindText(r.id);
      if (!region) region = atlas_->MakeText(r.id, r.coverage, r.width, r.height);
    }
    preparedTexts_.push_back({&text, px, wrap, align, bold, r, region});
    return;
  }
  const PreparedText* prepared = nextPreparedText_ < preparedTexts_.size() ? &preparedTexts_[nextPreparedText_] : nullptr;
  ++nextPreparedText_;
  if (prepared && prepared->text == &text && prepared->pixelSize == px && prepared->wrap == wrap &&
      prepared->align == align && prepared->bold == bold) {
    r = prepared->rendered;
    region = prepared->region;
  } else {
    r = text_.Get(text, px, bold, wrap, align);
    if (atlas_ && r.coverage && r.age >= kSteadyTextFrames) region = atlas_->FindText(r.id);
  }
  const float sx = std::abs(scale.x), sy = std::abs(scale.y);
  const float w = static_cast<float>(r.width) * sx, h = static_cast<float>(r.height) * sy;
  const float left = centre.x - boxSize.x * 0.5f * sx;
  float x = centre.x - w * 0.5f;
  if (align == static_cast<int>(engine::TextAlign::Left)) x = left;
  if (align == static_cast<int>(engine::TextAlign::Right)) x = centre.x + boxSize.x * 0.5f * sx - w;
  const SDL_FRect dst{x + kLogicalWidth * 0.5f, kLogicalHeight * 0.5f - centre.y - h * 0.5f, w, h};
  if (atlas_ && r.coverage) {
    if (region) {
      QueueText(*region, color, dst);
      return;
    }
    // New, too large for a page or no room: a texture of its own.
    r = text_.Get(text, px, bold, wrap, align, true);
  }
  if (frame_.Active()) {
    // Whole output pixels, as SDL's software renderer places a copy.
    const float o = outputScale_;
    if (r.coverage)
      frame_.Text(r.coverage, r.width, r.height,
                  {viewport_.x + static_cast<int>(dst.x * o), viewport_.y + static_cast<int>(dst.y * o),
                   static_cast<int>(dst.w * o), static_cast<int>(dst.h * o)},
                  color, r.id);
    return;
  }
  if (!r.texture) return;
  Flush(queuedOpaque_);
  SDL_SetTextureColorMod(r.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(r.texture, color.a);
  SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
}

}  // namespace platform
