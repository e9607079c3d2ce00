#pragma once
// Shapes drawn once, untinted, into one big texture and then sent as two triangles each in the
// frame's single batch: a GL driver drawing in software (Mesa's llvmpipe under Xvfb) spends
// most of a frame setting up triangles on one thread, and a glowing bubble is about two
// hundred of them as a mesh. The tint is the vertex colour, so every colour of a shape shares
// its picture. Texels hold premultiplied alpha, so smoothing a scaled or turned picture leaves
// no dark fringe. Label texts lie in it too, white, so the frame stays one batch.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/shape_mesh.h"

namespace platform {

class SdlSpriteAtlas {
 public:
  // Null when the renderer cannot hold an atlas (SDL's software renderer, no render targets).
  static std::unique_ptr<SdlSpriteAtlas> Create(SDL_Renderer* renderer, int side = 2048);
  ~SdlSpriteAtlas();
  SdlSpriteAtlas(const SdlSpriteAtlas&) = delete;
  SdlSpriteAtlas& operator=(const SdlSpriteAtlas&) = delete;

  // Where a picture lies in the atlas, in texels.
  struct Region {
    int x = 0, y = 0, width = 0, height = 0;
    int page = 0;
    engine::Vec2 origin;         // the shape's centre, from the region's top left corner
    engine::Vec2 pixelsPerUnit;  // texels per shape unit along the shape's x and y
    std::uint64_t lastUsed = 0;  // the frame it was last asked for
  };

  // Picture scales come in steps of 1/16 of an octave (the next step up, drawn a little
  // smaller), so a growing or shrinking sprite does not make a picture every frame.
  static engine::Vec2 ScaleStep(engine::Vec2 pixelsPerUnit);

  // Whether a shape is worth a picture: anything but a plain box or a shape of as few corners.
  static bool WorthAPicture(const engine::Shape& shape, float fillAmount);

  // Whether its picture would be small enough for the atlas; larger shapes (panels, the
  // backdrop) stay meshes: they are few triangles for their area.
  static bool Fits(const engine::Shape& shape, engine::Vec2 size, engine::Vec2 pixelsPerUnit);

  // The picture of an untinted `shape` at `size` and `pixelsPerUnit` (a ScaleStep), if made.
  std::optional<Region> Find(const engine::Shape& shape, engine::Vec2 size, engine::Vec2 pixelsPerUnit);
  // Draws it into the atlas (nothing queued may use the atlas: flush first), leaving the atlas
  // the render target until FinishDrawing, so many pictures cost one change of target. When
  // the atlas is full, the page used longest ago is emptied; nothing when every page has been
  // used this frame, and the caller draws the mesh.
  std::optional<Region> Make(const engine::Shape& shape, engine::Vec2 size, engine::Vec2 pixelsPerUnit);
  // While allowed (before anything of the frame is queued), a full atlas whose every page is
  // in use this frame empties one of them all the same, once a frame; EmptiedPageInUse then
  // says so, and the frame's pictures must be looked up again.
  void AllowEmptyingPagesInUse(bool allow) { emptyInUse_ = allow; }
  bool EmptiedPageInUse() const { return emptiedInUse_; }
  // Gives the render target back.
  void FinishDrawing();
  // A text's coverage mask (`width` x `height` bytes, `id` its SdlText rendering) in the atlas,
  // white; placed like a picture, and nothing when it is larger than a page or no page is free.
  std::optional<Region> FindText(std::uint64_t id);
  std::optional<Region> MakeText(std::uint64_t id, const std::uint8_t* coverage, int width, int height);
  void EndFrame();

  SDL_Texture* texture() const { return texture_; }
  int side() const { return side_; }
  // A texel coordinate inside the white block that plain triangles sample.
  SDL_FPoint WhiteUv() const;
  // Source already multiplied by its alpha laid over the destination.
  static SDL_BlendMode PremultipliedBlend();
  // A colour with its alpha multiplied in, for the vertices of the batch.
  static SDL_Color Premultiplied(engine::Color c);

  std::size_t Size() const { return regions_.size() + texts_.size(); }
  std::size_t Texts() const { return texts_.size(); }
  // How many times a page was emptied to make room.
  int Evictions() const { return evictions_; }

 private:
  // The atlas is four pages, each filled shelf by shelf, left to right and top to bottom.
  struct Page {
    int x = 0, y = 0;  // top left corner in the atlas
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    std::uint64_t lastUsed = 0;
  };
  SdlSpriteAtlas(SDL_Renderer* renderer, SDL_Texture* texture, int side);
  // Empties a page (the first keeps the white block).
  bool Clear(int page);
  bool BeginDrawing();
  void BuildKey(const engine::Shape& shape, engine::Vec2 size, engine::Vec2 pixelsPerUnit);
  std::optional<Region> Place(Page& page, int width, int height);
  // Room for a picture: on the page being filled, else on the page used longest ago, emptied.
  std::optional<Region> Reserve(int width, int height);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int side_ = 0;
  int pageSide_ = 0;
  std::vector<Page> pages_;
  int filling_ = 0;  // the page new pictures go to
  std::uint64_t frame_ = 1;
  std::unordered_map<std::string, Region> regions_;
  std::unordered_map<std::uint64_t, Region> texts_;
  std::vector<Uint32> upload_;
  std::string key_;
  engine::Mesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  bool drawing_ = false;
  SDL_Texture* previousTarget_ = nullptr;
  int evictions_ = 0;
  bool emptyInUse_ = false, emptiedInUse_ = false;
};

}  // namespace platform
