#include "platform/sdl/sdl_changed_area.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
// Past this share of the view's tiles, drawing it all costs less than keeping count.
constexpr int kMostPercent = 70;
}  // namespace

void SdlChangedArea::Mark(const SDL_Rect& r) {
  SDL_Rect in;
  if (!SDL_IntersectRect(&r, &view_, &in)) return;
  const int x0 = (in.x - view_.x) / kTile, x1 = (in.x + in.w - 1 - view_.x) / kTile;
  const int y0 = (in.y - view_.y) / kTile, y1 = (in.y + in.h - 1 - view_.y) / kTile;
  for (int y = y0; y <= y1; ++y)
    std::fill(dirty_.begin() + y * columns_ + x0, dirty_.begin() + y * columns_ + x1 + 1, std::uint8_t{1});
}

const std::vector<SDL_Rect>& SdlChangedArea::Update(const std::vector<Item>& items, SDL_Rect view, bool everything) {
  everything = everything || view.x != view_.x || view.y != view_.y || view.w != view_.w || view.h != view_.h;
  view_ = view;
  columns_ = (view.w + kTile - 1) / kTile;
  rows_ = (view.h + kTile - 1) / kTile;
  dirty_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
  if (!everything) {
    // The last frame's drawings by signature, then by place; each of this frame's drawings takes
    // the first one of its signature after the one matched before it, so what matches keeps its
    // order and a pixel no unmatched drawing touches is drawn by the same drawings as before.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
    order.reserve(last_.size());
    for (std::uint32_t i = 0; i < last_.size(); ++i) order.push_back({last_[i].signature, i});
    std::sort(order.begin(), order.end());
    matched_.assign(last_.size(), false);
    std::int64_t previous = -1;
    for (const Item& item : items) {
      const auto it = std::lower_bound(order.begin(), order.end(),
                                       std::pair{item.signature, static_cast<std::uint32_t>(previous + 1)});
      if (it != order.end() && it->first == item.signature) {
        matched_[it->second] = true;
        previous = it->second;
      } else {
        Mark(item.rect);
      }
    }
    for (std::size_t i = 0; i < last_.size(); ++i)
      if (!matched_[i]) Mark(last_[i].rect);
    const auto changed = std::count(dirty_.begin(), dirty_.end(), std::uint8_t{1});
    everything = changed * 100 > static_cast<std::ptrdiff_t>(dirty_.size()) * kMostPercent;
  }
  last_ = items;
  everything_ = everything;
  rects_.clear();
  if (everything) {
    rects_.push_back(view);
    return rects_;
  }
  Build();
  return rects_;
}

void SdlChangedArea::Build() {
  // Runs of changed tiles in each row; a run just below one of the same columns lengthens it.
  std::vector<std::size_t> open;  // rects_ ending on the row above
  for (int y = 0; y < rows_; ++y) {
    std::vector<std::size_t> next;
    for (int x = 0; x < columns_;) {
      if (!dirty_[static_cast<std::size_t>(y * columns_ + x)]) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < columns_ && dirty_[static_cast<std::size_t>(y * columns_ + x)]) ++x;
      const SDL_Rect run{view_.x + from * kTile, view_.y + y * kTile, (x - from) * kTile, kTile};
      const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
        return rects_[i].x == run.x && rects_[i].w == run.w;
      });
      if (above != open.end()) {
        rects_[*above].h += kTile;
        next.push_back(*above);
      } else {
        next.push_back(rects_.size());
        rects_.push_back(run);
      }
    }
    open = std::move(next);
  }
  for (SDL_Rect& r : rects_) SDL_IntersectRect(&r, &view_, &r);
}

}  // namespace platform
