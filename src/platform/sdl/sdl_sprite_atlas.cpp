#include "platform/sdl/sdl_sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/sdl/sdl_gl_rasteriser.h"
#include "platform/sdl/sdl_shape_cache.h"

namespace platform {

namespace {

// The white block plain triangles sample, in the top left corner.
constexpr int kWhiteSide = 4;
// Larger pictures (panels, the backdrop) stay meshes: they are few triangles for their area.
constexpr int kMaxPictureSide = 512;
// Texels of clear border around each picture, so smoothing at its edge reads nothing else.
constexpr int kGutter = 1;

void SendPremultiplied(SDL_Renderer* renderer, const engine::Mesh& mesh, std::vector<SDL_Vertex>& scratch) {
  scratch.clear();
  for (const engine::MeshVertex& v : mesh.vertices)
    scratch.push_back({{v.position.x, v.position.y}, SdlSpriteAtlas::Premultiplied(v.color), {0, 0}});
  SDL_RenderGeometry(renderer, nullptr, scratch.data(), static_cast<int>(scratch.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

}  // namespace

SDL_BlendMode SdlSpriteAtlas::PremultipliedBlend() {
  // Result = source + destination * (1 - source alpha), for colour and alpha alike, so layers
  // stacked in the atlas stay premultiplied.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color SdlSpriteAtlas::Premultiplied(engine::Color c) {
  const auto mul = [a = c.a](std::uint8_t x) { return static_cast<std::uint8_t>((x * a + 127) / 255); };
  return {mul(c.r), mul(c.g), mul(c.b), c.a};
}

std::unique_ptr<SdlSpriteAtlas> SdlSpriteAtlas::Create(SDL_Renderer* renderer, int side) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return nullptr;
  // SDL's own software renderer has neither render targets that keep up nor the blend mode.
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0)
    return nullptr;
  if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
  if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
  if (side < 256) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side);
  if (!t) return nullptr;
  if (SDL_SetTextureBlendMode(t, PremultipliedBlend()) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  // Pictures are made at about the scale they are drawn. Where GL samples on the CPU, four texels
  // blended cost several times the nearest one, which moves an edge by a pixel at most.
  SDL_SetTextureScaleMode(t, GlDrawsInSoftware(renderer) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  std::unique_ptr<SdlSpriteAtlas> atlas(new SdlSpriteAtlas(renderer, t, side));
  bool cleared = true;
  for (int page = 0; page < 4; ++page) cleared = cleared && atlas->Clear(page);
  atlas->FinishDrawing();
  if (!cleared) return nullptr;
  return atlas;
}

SdlSpriteAtlas::SdlSpriteAtlas(SDL_Renderer* renderer, SDL_Texture* texture, int side)
    : renderer_(renderer), texture_(texture), side_(side), pageSide_(side / 2) {
  for (int i = 0; i < 4; ++i) pages_.push_back({(i % 2) * pageSide_, (i / 2) * pageSide_});
}

SdlSpriteAtlas::~SdlSpriteAtlas() {
  if (texture_) SDL_DestroyTexture(texture_);
}

SDL_FPoint SdlSpriteAtlas::WhiteUv() const {
  // The middle of the block, two texels from its edges, so linear filtering reads nothing but
  // white.
  const float centre = static_cast<float>(kWhiteSide) * 0.5f / static_cast<float>(side_);
  return {centre, centre};
}

engine::Vec2 SdlSpriteAtlas::ScaleStep(engine::Vec2 ppu) {
  const auto step = [](float v) { return v > 0 ? std::exp2(std::ceil(std::log2(v) * 16.0f - 1e-3f) / 16.0f) : 0.0f; };
  return {step(ppu.x), step(ppu.y)};
}

bool SdlSpriteAtlas::Clear(int index) {
  Page& page = pages_[static_cast<std::size_t>(index)];
  std::erase_if(regions_, [index](const auto& kv) { return kv.second.page == index && kv.second.width > 0; });
  std::erase_if(texts_, [index](const auto& kv) { return kv.second.page == index; });
  page.shelfX = index == 0 ? kWhiteSide + kGutter : 0;
  page.shelfY = 0;
  page.shelfHeight = index == 0 ? kWhiteSide + kGutter : 0;
  if (!BeginDrawing()) return false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  const SDL_Rect all{page.x, page.y, pageSide_, pageSide_};
  SDL_RenderFillRect(renderer_, &all);
  if (index == 0) {
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    const SDL_Rect white{0, 0, kWhiteSide, kWhiteSide};
    SDL_RenderFillRect(renderer_, &white);
  }
  return true;
}

bool SdlSpriteAtlas::BeginDrawing() {
  // Without this check a second call would save the atlas itself as the target to go back to.
  if (drawing_) return true;
  previousTarget_ = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
  drawing_ = true;
  return true;
}

void SdlSpriteAtlas::FinishDrawing() {
  if (!drawing_) return;
  drawing_ = false;
  SDL_SetRenderTarget(renderer_, previousTarget_);
  // The blend mode is set to plain blending, not to what it was before; the draw colour is left as
  // the atlas drawing set it.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlSpriteAtlas::WorthAPicture(const engine::Shape& s, float fillAmount) {
  if (fillAmount < 1.0f) return false;  // a slider's fill changes as it goes
  if (s.glow > 0 || s.outlineWidth > 0 || s.highlight > 0) return true;
  switch (s.kind) {
    case engine::ShapeKind::Box:
      return false;
    case engine::ShapeKind::Polygon:
      return s.sides > 8;
    case engine::ShapeKind::Star:
      return s.sides > 4;
    case engine::ShapeKind::Custom:
      return s.points.size() > 8;
    default:
      return true;  // curves
  }
}

// Takes the next spot on the current shelf, or opens a shelf below it. On a page 1024 wide with
// 1000 taken, a picture 30 wide needs 31, passes the edge and starts a new shelf at x 0. Room is
// never given back singly, only by Clear.
std::optional<SdlSpriteAtlas::Region> SdlSpriteAtlas::Place(Page& page, int width, int height) {
  const int w = width + kGutter, h = height + kGutter;
  if (w > pageSide_ || h > pageSide_) return std::nullopt;
  if (page.shelfX + w > pageSide_) {
    page.shelfX = 0;
    page.shelfY += page.shelfHeight;
    page.shelfHeight = 0;
  }
  if (page.shelfY + h > pageSide_) return std::nullopt;
  Region r;
  r.x = page.x + page.shelfX;
  r.y = page.y + page.shelfY;
  r.width = width;
  r.height = height;
  page.shelfX += w;
  page.shelfHeight = std::max(page.shelfHeight, h);
  return r;
}

void SdlSpriteAtlas::BuildKey(const engine::Shape& shape, engine::Vec2 size, engine::Vec2 ppu) {
  key_.clear();
  AppendShapeKey(key_, shape, size);
  key_.append(reinterpret_cast<const char*>(&ppu), sizeof ppu);
}

std::optional<SdlSpriteAtlas::Region> SdlSpriteAtlas::Find(const engine::Shape& shape, engine::Vec2 size, engine::Vec2 ppu) {
  BuildKey(shape, size, ppu);
  if (auto it = regions_.find(key_); it != regions_.end()) {
    pages_[static_cast<std::size_t>(it->second.page)].lastUsed = frame_;
    it->second.lastUsed = frame_;
    return it->second;
  }
  return std::nullopt;
}

bool SdlSpriteAtlas::Fits(const engine::Shape& shape, engine::Vec2 size, engine::Vec2 ppu) {
  if (!(ppu.x > 0 && ppu.y > 0)) return false;
  // The outline lies within the size (a custom outline within its points), the halo at most
  // a capped mitre beyond it.
  engine::Vec2 reach{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
  if (shape.kind == engine::ShapeKind::Custom) {
    float m = 0;
    for (const engine::Vec2& p : shape.points) m = std::max({m, std::abs(p.x), std::abs(p.y)});
    reach = {std::abs(size.x) * m, std::abs(size.y) * m};
  }
  const float halo = std::max(shape.glow, 0.0f) * std::min(std::abs(size.x), std::abs(size.y)) / 0.35f;
  return 2.0f * (reach.x + halo) * ppu.x + 4 <= kMaxPictureSide && 2.0f * (reach.y + halo) * ppu.y + 4 <= kMaxPictureSide;
}

std::optional<SdlSpriteAtlas::Region> SdlSpriteAtlas::Make(const engine::Shape& shape, engine::Vec2 size, engine::Vec2 ppu) {
  if (!Fits(shape, size, ppu)) return std::nullopt;
  // Upright, y down, shape centre at the origin for now; curves divided for the texels.
  engine::Affine2 upright{ppu.x, 0, 0, -ppu.y, 0, 0};
  const float segments = 0.5f * (ppu.x + ppu.y);
  const engine::Color white{255, 255, 255, 255};
  mesh_.Clear();
  AppendShape(mesh_, shape, size, white, upright, 1.0f, {engine::kShapeAllParts, segments});
  if (mesh_.vertices.empty()) return std::nullopt;
  const engine::Mesh::Bounds bounds = mesh_.VertexBounds();
  const float minX = bounds.min.x, minY = bounds.min.y, maxX = bounds.max.x, maxY = bounds.max.y;
  // A clear texel of margin on every side, so no edge is cut.
  const int width = static_cast<int>(std::ceil(maxX) - std::floor(minX)) + 2;
  const int height = static_cast<int>(std::ceil(maxY) - std::floor(minY)) + 2;
  BuildKey(shape, size, ppu);
  if (width > kMaxPictureSide || height > kMaxPictureSide) return std::nullopt;
  std::optional<Region> r = Reserve(width, height);
  if (!r) return std::nullopt;
  r->pixelsPerUnit = ppu;
  r->origin = {1.0f - std::floor(minX), 1.0f - std::floor(minY)};

  if (!BeginDrawing()) return std::nullopt;
  const SDL_Rect area{r->x, r->y, r->width, r->height};
  SDL_RenderSetClipRect(renderer_, &area);
  upright.tx = static_cast<float>(r->x) + r->origin.x;
  upright.ty = static_cast<float>(r->y) + r->origin.y;
  // The halo and the body lie side by side and are written as they are; what lies over the
  // body is laid onto it.
  for (const auto& [parts, mode] : {std::pair{engine::kShapeGlow | engine::kShapeBody, SDL_BLENDMODE_NONE},
                                    std::pair{engine::kShapeOutline | engine::kShapeHighlight, PremultipliedBlend()}}) {
    mesh_.Clear();
    AppendShape(mesh_, shape, size, white, upright, 1.0f, {static_cast<unsigned>(parts), segments});
    if (mesh_.indices.empty()) continue;
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SendPremultiplied(renderer_, mesh_, vertices_);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  regions_.emplace(key_, *r);
  return r;
}

std::optional<SdlSpriteAtlas::Region> SdlSpriteAtlas::Reserve(int width, int height) {
  if (width + kGutter > pageSide_ || height + kGutter > pageSide_) return std::nullopt;
  std::optional<Region> r = Place(pages_[static_cast<std::size_t>(filling_)], width, height);
  if (!r) {
    // Full: empty the page used longest ago, unless every page is in use this frame.
    auto oldest = std::min_element(pages_.begin(), pages_.end(),
                                   [](const Page& a, const Page& b) { return a.lastUsed < b.lastUsed; });
    if (oldest->lastUsed == frame_) {
      if (!emptyInUse_ || emptiedInUse_) return std::nullopt;
      // The page with the fewest pictures in use this frame: those are made again.
      emptiedInUse_ = true;
      std::vector<int> inUse(pages_.size(), 0);
      for (const auto& [key, r] : regions_)
        if (r.lastUsed == frame_) ++inUse[static_cast<std::size_t>(r.page)];
      for (const auto& [id, r] : texts_)
        if (r.lastUsed == frame_) ++inUse[static_cast<std::size_t>(r.page)];
      oldest = pages_.begin() + (std::min_element(inUse.begin(), inUse.end()) - inUse.begin());
    }
    filling_ = static_cast<int>(oldest - pages_.begin());
    if (oldest->lastUsed > 0) ++evictions_;  // a page never used holds nothing
    if (!Clear(filling_)) return std::nullopt;
    r = Place(*oldest, width, height);
    if (!r) return std::nullopt;
  }
  r->page = filling_;
  r->lastUsed = frame_;
  pages_[static_cast<std::size_t>(filling_)].lastUsed = frame_;
  return r;
}

std::optional<SdlSpriteAtlas::Region> SdlSpriteAtlas::FindText(std::uint64_t id) {
  if (auto it = texts_.find(id); it != texts_.end()) {
    pages_[static_cast<std::size_t>(it->second.page)].lastUsed = frame_;
    it->second.lastUsed = frame_;
    return it->second;
  }
  return std::nullopt;
}

std::optional<SdlSpriteAtlas::Region> SdlSpriteAtlas::MakeText(std::uint64_t id, const std::uint8_t* coverage,
                                                               int width, int height) {
  if (!coverage || width <= 0 || height <= 0) return std::nullopt;
  std::optional<Region> r = Reserve(width, height);
  if (!r) return std::nullopt;
  // White, premultiplied: every channel is the coverage.
  upload_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < upload_.size(); ++i) upload_[i] = Uint32{coverage[i]} * 0x01010101u;
  const SDL_Rect area{r->x, r->y, width, height};
  // An emptied page's clear may still be queued; it must not land on the text.
  SDL_RenderFlush(renderer_);
  if (SDL_UpdateTexture(texture_, &area, upload_.data(), width * 4) != 0) return std::nullopt;
  texts_.emplace(id, *r);
  return r;
}

void SdlSpriteAtlas::EndFrame() {
  ++frame_;
  emptiedInUse_ = false;
}

}  // namespace platform
