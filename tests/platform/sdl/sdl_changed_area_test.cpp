#if BS_HAVE_SDL

#include "platform/sdl/sdl_changed_area.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::SdlChangedArea;
using Item = SdlChangedArea::Item;

constexpr SDL_Rect kView{0, 0, 640, 640};

bool Covered(const std::vector<SDL_Rect>& rects, const SDL_Rect& r) {
  // Every pixel of `r` lies in one of `rects`.
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      const SDL_Point p{x, y};
      bool in = false;
      for (const SDL_Rect& c : rects) in = in || SDL_PointInRect(&p, &c);
      if (!in) return false;
    }
  return true;
}

int Area(const std::vector<SDL_Rect>& rects) {
  int a = 0;
  for (const SDL_Rect& r : rects) a += r.w * r.h;
  return a;
}

// What differs from the last frame is drawn again, old place and new, and nothing else is; the
// rectangles never overlap (a blended drawing must not be laid twice).
TEST(SdlChangedArea, DrawsAgainWhereDrawingsChangedOnly) {
  const Item backdrop{1, kView}, hud{2, {20, 20, 100, 40}}, bubble{3, {300, 300, 50, 50}};
  // A signature tells everything about a drawing, its place too.
  const Item moved{30, {310, 300, 50, 50}}, faded{33, {300, 300, 50, 50}}, shot{4, {500, 100, 8, 30}};
  struct Case {
    const char* name;
    std::vector<Item> before, after;
    std::vector<SDL_Rect> changed;  // must be drawn again
  };
  const Case cases[] = {
      {"nothing changed", {backdrop, hud, bubble}, {backdrop, hud, bubble}, {}},
      {"moved", {backdrop, bubble, hud}, {backdrop, moved, hud}, {bubble.rect, moved.rect}},
      {"faded in place", {backdrop, bubble}, {backdrop, faded}, {bubble.rect}},
      {"appeared", {backdrop, hud}, {backdrop, hud, shot}, {shot.rect}},
      {"went", {backdrop, shot, hud}, {backdrop, hud}, {shot.rect}},
      // The same drawings in another order lay differently where they overlap.
      {"swapped", {backdrop, bubble, Item{5, {320, 320, 50, 50}}}, {backdrop, Item{5, {320, 320, 50, 50}}, bubble},
       {{320, 320, 30, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SdlChangedArea area;
    area.Update(c.before, kView, false);
    const std::vector<SDL_Rect> rects = area.Update(c.after, kView, false);
    EXPECT_FALSE(area.Everything());
    for (const SDL_Rect& r : c.changed) EXPECT_TRUE(Covered(rects, r));
    if (c.changed.empty()) {
      EXPECT_TRUE(rects.empty());
    }
    // Whole tiles around what changed, not the view.
    EXPECT_LE(Area(rects), 4 * 32 * 32 * 4);
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(SDL_HasIntersection(&rects[i], &rects[j]));
  }
}

// The first frame, a new view and a frame that changed most of the view are drawn whole.
TEST(SdlChangedArea, DrawsEverythingWhenAskedNewOrMostlyChanged) {
  SdlChangedArea area;
  const std::vector<Item> frame{{1, kView}};
  EXPECT_EQ(area.Update(frame, kView, false).size(), 1u);
  EXPECT_TRUE(area.Everything());
  EXPECT_TRUE(area.Update(frame, kView, false).empty());
  EXPECT_TRUE(area.Update(frame, {0, 0, 600, 640}, false).size() == 1 && area.Everything());
  EXPECT_TRUE(area.Update(frame, {0, 0, 600, 640}, true).size() == 1 && area.Everything());
  EXPECT_TRUE(area.Update({{2, {0, 0, 600, 600}}}, {0, 0, 600, 640}, false).size() == 1 && area.Everything());
}

}  // namespace

#endif
