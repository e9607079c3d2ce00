#include "game/state/look_marks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace marks {

namespace {

// A mark: an edge band and a halo of its colours, their widths in world units, and a glint.
struct Mark {
  engine::Color edge;
  float edgeUnits, edgeMost;  // the band, and at most this fraction of the smaller side
  engine::Color halo;
  float haloUnits;
  float glint;
};
constexpr Mark kHazard{kHazardRim, 0.06f, 0.2f, kHazardHalo, 0.25f, 0};
constexpr Mark kOwn{kOwnEdge, 0.03f, 0.12f, kOwnHalo, 0.2f, 0.5f};

// A width in world units as the shape reads it, a fraction of its smaller side, held where a
// thin shape still shows its body and a large one its halo.
float Fraction(float units, engine::Vec2 size, float least, float most) {
  const float side = std::min(std::abs(size.x), std::abs(size.y));
  return side > 0 ? std::clamp(units / side, least, most) : least;
}

engine::Shape Marked(engine::Shape look, engine::Vec2 size, const Mark& mark) {
  // A ring keeps its own band, so a thin ring is not painted over.
  if (look.kind != engine::ShapeKind::Ring) {
    look.outlineWidth = std::max(look.outlineWidth, Fraction(mark.edgeUnits, size, 0.02f, mark.edgeMost));
    look.outline = mark.edge;
  }
  look.glow = std::max(look.glow, Fraction(mark.haloUnits, size, 0.08f, 0.8f));
  look.glowColor = mark.halo;
  look.highlight = std::max(look.highlight, mark.glint);
  return look;
}

}  // namespace

engine::Shape HazardMark(engine::Shape look, engine::Vec2 size) { return Marked(std::move(look), size, kHazard); }

engine::Shape OwnMark(engine::Shape look, engine::Vec2 size) { return Marked(std::move(look), size, kOwn); }

bool HasHazardMark(const engine::Shape& look) {
  return look.glow > 0 && look.glowColor == kHazardHalo &&
         (look.kind == engine::ShapeKind::Ring || (look.outlineWidth > 0 && look.outline == kHazardRim));
}

bool HasOwnMark(const engine::Shape& look) { return look.glow > 0 && look.glowColor == kOwnHalo; }

}  // namespace marks
