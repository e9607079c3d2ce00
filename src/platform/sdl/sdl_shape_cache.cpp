#include "platform/sdl/sdl_shape_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr std::uint64_t kKeepFrames = 90;
// Pictures are numbered across all caches, so a frame never takes a new one for an old one.
std::uint64_t pictureSerials = 0;
constexpr int kMaxSide = 4096;
// About 64 MB of pictures; past that new shapes are drawn as meshes.
constexpr std::uint64_t kMaxPixels = 16u << 20;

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

SdlShapeCache::SdlShapeCache(SDL_Renderer* renderer, Uint32 pictureFormat)
    : renderer_(renderer), pictureFormat_(pictureFormat), alphaShift_(SdlSurfaceCompositor::AlphaShift(pictureFormat)) {}

const SdlShapeCache::Picture* SdlShapeCache::Get(const engine::Shape& shape, engine::Vec2 size, engine::Color tint, float fillAmount,
                                                 engine::Vec2 pixelsPerUnit, float segmentScale) {
  BuildKey(key_, shape, size, tint, fillAmount, pixelsPerUnit, segmentScale);
  if (auto it = cache_.find(key_); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.picture;
  }
  Entry e;
  e.lastUsed = frame_;
  if (!Make(e.picture, shape, size, tint, fillAmount, pixelsPerUnit, segmentScale)) return nullptr;
  pixels_ += e.picture.pixels.size();
  return &cache_.emplace(key_, std::move(e)).first->second.picture;
}

bool SdlShapeCache::Make(Picture& p, const engine::Shape& shape, engine::Vec2 size, engine::Color tint, float fillAmount, engine::Vec2 pixelsPerUnit,
                         float segmentScale) {
  // Upright, y down, shape centre at the picture's origin for now.
  engine::Affine2 upright{pixelsPerUnit.x, 0, 0, -pixelsPerUnit.y, 0, 0};
  const engine::ShapeMeshOptions all{engine::kShapeAllParts, segmentScale};
  mesh_.Clear();
  AppendShape(mesh_, shape, size, tint, upright, fillAmount, all);
  if (mesh_.vertices.empty()) return false;
  const engine::Mesh::Bounds bounds = mesh_.VertexBounds();
  const float minX = bounds.min.x, minY = bounds.min.y, maxX = bounds.max.x, maxY = bounds.max.y;
  // An opaque box fills its picture, which is then copied as it is (the backdrop is the size of
  // the screen). Anything else gets a clear pixel of margin on every side, so no edge is cut.
  const bool opaqueBox = shape.kind == engine::ShapeKind::Box && fillAmount >= 1.0f &&
                         std::all_of(mesh_.vertices.begin(), mesh_.vertices.end(),
                                     [](const engine::MeshVertex& v) { return v.color.a == 255; });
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
  if (p.width > kMaxSide || p.height > kMaxSide || pixels_ + area > kMaxPixels) return false;
  // Drawn into a scratch texture and read back.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, p.width, p.height);
  if (!texture) return false;
  SDL_Texture* const previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture) != 0) {
    SDL_DestroyTexture(texture);
    return false;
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
  for (const auto& [parts, mode] : {std::pair{engine::kShapeGlow | engine::kShapeBody, SDL_BLENDMODE_NONE},
                                    std::pair{engine::kShapeOutline | engine::kShapeHighlight, SDL_BLENDMODE_BLEND}}) {
    mesh_.Clear();
    AppendShape(mesh_, shape, size, tint, upright, fillAmount, {static_cast<unsigned>(parts), segmentScale});
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    DrawMesh(renderer_, mesh_, vertices_);
  }
  p.pixels.resize(static_cast<std::size_t>(area));
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, pictureFormat_, p.pixels.data(), p.width * 4) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_DestroyTexture(texture);
  if (!read) return false;
  if (!opaqueBox) SdlSurfaceCompositor::Premultiply(p.pixels.data(), p.pixels.size(), alphaShift_);
  p.FindRuns(alphaShift_);
  p.serial = ++pictureSerials;
  return true;
}

void SdlShapeCache::EndFrame() {
  ++frame_;
  std::erase_if(cache_, [this](auto& kv) {
    if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
    pixels_ -= kv.second.picture.pixels.size();
    return true;
  });
}

}  // namespace platform
