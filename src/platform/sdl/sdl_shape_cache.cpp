#include "platform/sdl/sdl_shape_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr std::uint64_t kKeepFrames = 90;
constexpr int kMaxSide = 4096;
// About 64 MB of pictures; past that new shapes are drawn as meshes.
constexpr std::uint64_t kMaxPixels = 16u << 20;
// Pictures at least this many tiles wide and high are copied in pieces, leaving out clear tiles:
// SDL's software renderer blends every pixel it copies, even a clear one, and slowest of all
// for a faded picture.
constexpr int kTile = 32;
constexpr int kTilesForPieces = 6;

template <typename T>
void Put(std::string& key, const T& value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  key.append(bytes, sizeof(T));
}

void Put(std::string& key, engine::Color c) {
  const std::uint8_t rgba[4] = {c.r, c.g, c.b, c.a};
  key.append(reinterpret_cast<const char*>(rgba), 4);
}

void Put(std::string& key, engine::Vec2 v) {
  Put(key, v.x);
  Put(key, v.y);
}

}  // namespace

void AppendShapeKey(std::string& key, const engine::Shape& s, engine::Vec2 size) {
  Put(key, static_cast<int>(s.kind));
  Put(key, s.fill);
  Put(key, s.sides);
  Put(key, s.innerRatio);
  Put(key, s.cornerRadius);
  Put(key, s.thickness);
  Put(key, s.outlineWidth);
  Put(key, s.outline);
  Put(key, s.glow);
  Put(key, s.glowColor);
  Put(key, s.radialGradient);
  Put(key, s.centerColor);
  Put(key, s.highlight);
  Put(key, size);
  for (const engine::Vec2& p : s.points) Put(key, p);
}

namespace {

void BuildKey(std::string& key, const engine::Shape& s, engine::Vec2 size, engine::Color tint, float fillAmount, engine::Vec2 ppu, float segments) {
  key.clear();
  AppendShapeKey(key, s, size);
  Put(key, tint);
  Put(key, fillAmount);
  Put(key, ppu);
  Put(key, segments);
}

}  // namespace

void DrawMesh(SDL_Renderer* renderer, const engine::Mesh& mesh, std::vector<SDL_Vertex>& scratch) {
  if (mesh.indices.empty()) return;
  scratch.clear();
  scratch.reserve(mesh.vertices.size());
  for (const engine::MeshVertex& v : mesh.vertices)
    scratch.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {0, 0}});
  SDL_RenderGeometry(renderer, nullptr, scratch.data(), static_cast<int>(scratch.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

SdlShapeCache::SdlShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {
  // An opaque picture in the screen's own format is copied row by row, with no conversion of
  // each pixel (the backdrop covers the screen).
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const Uint32 screen = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  if (SDL_BYTESPERPIXEL(screen) == 4 && !SDL_ISPIXELFORMAT_ALPHA(screen) && !SDL_ISPIXELFORMAT_FOURCC(screen))
    opaqueFormat_ = screen;
}

SdlShapeCache::~SdlShapeCache() {
  for (auto& [key, e] : cache_) SDL_DestroyTexture(e.picture.texture);
}

const SdlShapeCache::Picture* SdlShapeCache::Get(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, float fillAmount,
                                                 engine::Vec2 pixelsPerUnit, float segmentScale) {
  BuildKey(key_, shape, size, tint, fillAmount, pixelsPerUnit, segmentScale);
  if (auto it = cache_.find(key_); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.picture;
  }
  Entry e;
  e.picture = Make(shape, size, tint, fillAmount, pixelsPerUnit, segmentScale);
  e.lastUsed = frame_;
  if (!e.picture.texture) return nullptr;
  pixels_ += static_cast<std::uint64_t>(e.picture.width) * static_cast<std::uint64_t>(e.picture.height);
  return &cache_.emplace(key_, std::move(e)).first->second.picture;
}

void SdlShapeCache::FindPieces(Picture& p) {
  if (p.opaque || p.width < kTilesForPieces * kTile || p.height < kTilesForPieces * kTile) return;
  readBack_.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), p.width * 4) != 0)
    return;
  const auto clear = [&](int tx, int ty) {
    const int x1 = std::min(p.width, (tx + 1) * kTile), y1 = std::min(p.height, (ty + 1) * kTile);
    for (int y = ty * kTile; y < y1; ++y)
      for (int x = tx * kTile; x < x1; ++x)
        if (readBack_[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)] >> 24)
          return false;
    return true;
  };
  const int columns = (p.width + kTile - 1) / kTile, rows = (p.height + kTile - 1) / kTile;
  std::vector<SDL_Rect> pieces;
  long long covered = 0;
  for (int ty = 0; ty < rows; ++ty) {
    const int y = ty * kTile, h = std::min(kTile, p.height - y);
    for (int tx = 0; tx < columns;) {
      if (clear(tx, ty)) {
        ++tx;
        continue;
      }
      const int from = tx;
      while (tx < columns && !clear(tx, ty)) ++tx;
      const int x = from * kTile, w = std::min(tx * kTile, p.width) - x;
      pieces.push_back({x, y, w, h});
      covered += static_cast<long long>(w) * h;
    }
  }
  // Each piece is a copy of its own: only worth it when much is left out.
  if (covered * 3 < static_cast<long long>(p.width) * p.height * 2) p.pieces = std::move(pieces);
}

SdlShapeCache::Picture SdlShapeCache::Make(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, float fillAmount,
                                           engine::Vec2 pixelsPerUnit, float segmentScale) {
  // Upright, y down, shape centre at the texture's origin for now.
  engine::Affine2 upright{pixelsPerUnit.x, 0, 0, -pixelsPerUnit.y, 0, 0};
  const engine::ShapeMeshOptions all{engine::kShapeAllParts, segmentScale};
  mesh_.Clear();
  AppendShape(mesh_, shape, size, tint, upright, fillAmount, all);
  if (mesh_.vertices.empty()) return {};
  const engine::Mesh::Bounds bounds = mesh_.VertexBounds();
  const float minX = bounds.min.x, minY = bounds.min.y, maxX = bounds.max.x, maxY = bounds.max.y;
  // An opaque box fills its picture, which is then copied without blending (the backdrop is
  // the size of the screen). Anything else gets a clear pixel of margin on every side, so no
  // edge is cut.
  const bool opaqueBox = shape.kind == engine::ShapeKind::Box && fillAmount >= 1.0f &&
                         std::all_of(mesh_.vertices.begin(), mesh_.vertices.end(),
                                     [](const engine::MeshVertex& v) { return v.color.a == 255; });
  Picture p;
  p.pixelsPerUnit = pixelsPerUnit;
  p.opaque = opaqueBox;
  if (opaqueBox) {
    p.origin = {-minX, -minY};
    p.width = std::max(1, static_cast<int>(std::lround(maxX - minX)));
    p.height = std::max(1, static_cast<int>(std::lround(maxY - minY)));
  } else {
    p.origin = {1.0f - std::floor(minX), 1.0f - std::floor(minY)};
    p.width = static_cast<int>(std::ceil(maxX) - std::floor(minX)) + 2;
    p.height = static_cast<int>(std::ceil(maxY) - std::floor(minY)) + 2;
  }
  const std::uint64_t area = static_cast<std::uint64_t>(p.width) * static_cast<std::uint64_t>(p.height);
  if (p.width > kMaxSide || p.height > kMaxSide || pixels_ + area > kMaxPixels) return {};
  p.texture = SDL_CreateTexture(renderer_, opaqueBox ? opaqueFormat_ : Uint32{SDL_PIXELFORMAT_ARGB8888},
                                SDL_TEXTUREACCESS_TARGET, p.width, p.height);
  if (!p.texture) return {};
  SDL_Texture* const previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, p.texture) != 0) {
    SDL_DestroyTexture(p.texture);
    return {};
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // The box's rim colour under it covers the last row and column its triangles may leave out.
  const engine::Color under = opaqueBox ? mesh_.vertices.back().color : engine::Color{0, 0, 0, 0};
  SDL_SetRenderDrawColor(renderer_, under.r, under.g, under.b, under.a);
  SDL_RenderClear(renderer_);
  upright.tx = p.origin.x;
  upright.ty = p.origin.y;
  // The halo and the body lie side by side: written as they are, their colours stay unmixed
  // with the clear texture and blend once, onto the screen. What lies over the body blends onto it.
  std::vector<SDL_Vertex> vertices;
  for (const auto& [parts, mode] : {std::pair{engine::kShapeGlow | engine::kShapeBody, SDL_BLENDMODE_NONE},
                                    std::pair{engine::kShapeOutline | engine::kShapeHighlight, SDL_BLENDMODE_BLEND}}) {
    mesh_.Clear();
    AppendShape(mesh_, shape, size, tint, upright, fillAmount, {static_cast<unsigned>(parts), segmentScale});
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    DrawMesh(renderer_, mesh_, vertices);
  }
  FindPieces(p);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Drawn one texture pixel to one screen pixel; smoothing would only blur it.
  SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
  return p;
}

void SdlShapeCache::EndFrame() {
  ++frame_;
  std::erase_if(cache_, [this](auto& kv) {
    if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
    const Picture& p = kv.second.picture;
    pixels_ -= static_cast<std::uint64_t>(p.width) * static_cast<std::uint64_t>(p.height);
    SDL_DestroyTexture(p.texture);
    return true;
  });
}

}  // namespace platform
