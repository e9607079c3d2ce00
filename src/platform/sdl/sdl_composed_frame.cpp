#include "platform/sdl/sdl_composed_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h = (h ^ v) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}

std::uint64_t Mix(std::uint64_t h, const SDL_Rect& r) {
  return Mix(Mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.x)) << 32) | static_cast<std::uint32_t>(r.y)),
             (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.w)) << 32) | static_cast<std::uint32_t>(r.h));
}

std::uint64_t Mix(std::uint64_t h, engine::Color c) {
  return Mix(h, (std::uint64_t{c.r} << 24) | (std::uint64_t{c.g} << 16) | (std::uint64_t{c.b} << 8) | c.a);
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
         outer.y + outer.h >= inner.y + inner.h;
}

}  // namespace

bool SdlComposedFrame::Begin(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Rect view, engine::Color clear) {
  renderer_ = renderer;
  ops_.clear();
  items_.clear();
  meshes_.Clear();
  if (!compositor_.Begin(surface, view)) {
    drawAll_ = true;  // SDL draws this one; the next composed frame knows nothing of it
    return false;
  }
  // A new surface (the window was resized) holds nothing of the last frame.
  if (surface != lastSurface_ || !surface_ || surface->w != surface_->w || surface->h != surface_->h) drawAll_ = true;
  surface_ = lastSurface_ = surface;
  view_ = view;
  clear_ = clear;
  return true;
}

void SdlComposedFrame::Add(const Op& op, std::uint64_t signature) {
  if (op.rect.w <= 0 || op.rect.h <= 0) return;
  ops_.push_back(op);
  items_.push_back({signature, op.rect});
}

void SdlComposedFrame::Picture(const ComposedPicture& p, int x, int y, std::uint8_t alpha) {
  Op op;
  op.kind = Op::Kind::Picture;
  op.picture = &p;
  op.x = x;
  op.y = y;
  op.alpha = alpha;
  const SDL_Rect box{x, y, p.width, p.height};
  if (!SDL_IntersectRect(&box, &view_, &op.rect)) return;
  Add(op, Mix(Mix(Mix(1, p.serial), box), alpha));
}

void SdlComposedFrame::TurnedPicture(const ComposedPicture& p, const engine::Affine2& m, std::uint8_t alpha) {
  Op op;
  op.kind = Op::Kind::TurnedPicture;
  op.picture = &p;
  op.texelToOutput = m;
  op.alpha = alpha;
  const SDL_FRect turned = SdlSurfaceCompositor::TurnedBounds(p, m);
  const float minX = turned.x, minY = turned.y, maxX = turned.x + turned.w, maxY = turned.y + turned.h;
  const auto lo = [](float v) { return static_cast<int>(std::max(-1e6f, std::floor(v))); };
  const auto hi = [](float v) { return static_cast<int>(std::min(1e6f, std::ceil(v))); };
  const SDL_Rect box{lo(minX), lo(minY), hi(maxX) - lo(minX), hi(maxY) - lo(minY)};
  if (!SDL_IntersectRect(&box, &view_, &op.rect)) return;
  std::uint64_t s = Mix(Mix(2, p.serial), alpha);
  for (const float f : {m.xx, m.xy, m.yx, m.yy, m.tx, m.ty}) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    s = Mix(s, bits);
  }
  Add(op, s);
}

void SdlComposedFrame::Fill(SDL_Rect rect, engine::Color colour) {
  Op op;
  op.kind = Op::Kind::Fill;
  op.colour = colour;
  if (!SDL_IntersectRect(&rect, &view_, &op.rect)) return;
  Add(op, Mix(Mix(3, op.rect), colour));
}

void SdlComposedFrame::Text(const std::uint8_t* coverage, int width, int height, SDL_Rect dst, engine::Color colour,
                            std::uint64_t id) {
  Op op;
  op.kind = Op::Kind::Text;
  op.coverage = coverage;
  op.width = width;
  op.height = height;
  op.dst = dst;
  op.colour = colour;
  if (!SDL_IntersectRect(&dst, &view_, &op.rect)) return;
  Add(op, Mix(Mix(Mix(4, id), dst), colour));
}

void SdlComposedFrame::Mesh(const engine::Mesh& mesh, bool blended) {
  Op op;
  op.kind = Op::Kind::Mesh;
  op.alpha = blended ? 254 : 255;
  op.rect = view_;
  op.firstVertex = static_cast<std::uint32_t>(meshes_.vertices.size());
  op.vertexCount = static_cast<std::uint32_t>(mesh.vertices.size());
  op.firstIndex = static_cast<std::uint32_t>(meshes_.indices.size());
  op.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
  meshes_.vertices.insert(meshes_.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  // The indices stay counted from the mesh's own first vertex, as Run sends it.
  meshes_.indices.insert(meshes_.indices.end(), mesh.indices.begin(), mesh.indices.end());
  // SDL's triangles cannot be held to a rectangle of output pixels: the frame is drawn whole.
  Add(op, Mix(5, ops_.size()));
}

void SdlComposedFrame::Run(const Op& op) {
  switch (op.kind) {
    case Op::Kind::Picture:
      compositor_.Over(*op.picture, op.x, op.y, op.alpha);
      break;
    case Op::Kind::TurnedPicture:
      compositor_.Over(*op.picture, op.texelToOutput, op.alpha);
      break;
    case Op::Kind::Fill:
      compositor_.Fill(op.rect, op.colour);
      break;
    case Op::Kind::Text:
      compositor_.Mask(op.coverage, op.width, op.height, op.dst, op.colour);
      break;
    case Op::Kind::Mesh: {
      vertices_.clear();
      for (std::uint32_t i = 0; i < op.vertexCount; ++i) {
        const engine::MeshVertex& v = meshes_.vertices[op.firstVertex + i];
        vertices_.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {0, 0}});
      }
      SDL_SetRenderDrawBlendMode(renderer_, op.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                         meshes_.indices.data() + op.firstIndex, static_cast<int>(op.indexCount));
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      // SDL may hold it (it batches when no renderer was asked for by name); what follows is
      // written straight onto the surface.
      SDL_RenderFlush(renderer_);
      break;
    }
  }
}

void SdlComposedFrame::ClearUnder(const SDL_Rect& r, std::size_t firstOp) {
  for (std::size_t i = firstOp; i < ops_.size(); ++i) {
    const Op& op = ops_[i];
    if (!SDL_HasIntersection(&op.rect, &r)) continue;
    const bool opaque = op.kind == Op::Kind::Fill ||
                        (op.kind == Op::Kind::Picture && op.picture->opaque && op.alpha == 255);
    if (opaque && Contains(op.rect, r)) return;
    break;
  }
  compositor_.Fill(r, clear_);
}

void SdlComposedFrame::End() {
  if (!compositor_.Active()) return;
  SDL_RenderFlush(renderer_);
  const bool meshes = !meshes_.indices.empty();
  const std::vector<SDL_Rect>& rects = changed_.Update(items_, view_, drawAll_ || meshesLast_ || meshes);
  drawAll_ = false;
  meshesLast_ = meshes;
  if (changed_.Everything()) {
    // The bars around the view, then all of it.
    const SDL_Surface& s = *surface_;
    const SDL_Rect& v = view_;
    compositor_.SetClip({0, 0, s.w, s.h});
    for (const SDL_Rect& bar : {SDL_Rect{0, 0, s.w, v.y}, SDL_Rect{0, v.y + v.h, s.w, s.h - v.y - v.h},
                                SDL_Rect{0, v.y, v.x, v.h}, SDL_Rect{v.x + v.w, v.y, s.w - v.x - v.w, v.h}})
      if (bar.w > 0 && bar.h > 0) compositor_.Fill(bar, clear_);
    compositor_.SetClip(v);
    ClearUnder(v, 0);
    for (const Op& op : ops_) Run(op);
  } else {
    for (const SDL_Rect& r : rects) {
      compositor_.SetClip(r);
      ClearUnder(r, 0);
      for (const Op& op : ops_)
        if (SDL_HasIntersection(&op.rect, &r)) Run(op);
    }
  }
  changedRects_ = rects;
  compositor_.End();
}

}  // namespace platform
