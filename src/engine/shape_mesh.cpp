/*
 * Turns a shape description into coloured triangles. ShapeOutline produces a counter-clockwise rim
 * centred on the origin, and AppendShape builds glow, body, outline and highlight from it, in that
 * order, in a local mesh. That mesh is cut for a partial fill, then transformed and added to the
 * caller's mesh. The winding matters throughout, because Offset finds the outward side from it.
 */
#include "engine/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// How far a rim chord may fall inside the true curve, in output pixels: below a third of a
// pixel the edge looks the same, and each segment saved is three to five triangles less for
// the rasterizer (a glowing bubble is a fan, an outline band and a halo band).
constexpr float kChordErrorPx = 0.3f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Enough rim segments that a curve of `radiusPx` output pixels looks round.
int SegmentsFor(float radiusPx, int minimum = 8) {
  // Tiny radii would push the acos argument below -1; the negated test also sends NaN to the
  // minimum.
  if (!(radiusPx > kChordErrorPx)) return minimum;
  // A chord over the angle a falls r (1 - cos(a / 2)) inside the circle.
  const float step = 2.0f * std::acos(1.0f - kChordErrorPx / radiusPx);
  // For a radius of 100 pixels the step is about 0.155 radians, which gives 40.5 and so 41
  // segments.
  const int n = static_cast<int>(std::ceil(2.0f * kPi / step));
  // The cap takes hold at a radius of about 1556 pixels; beyond that the chord error grows past
  // kChordErrorPx.
  return std::clamp(n, minimum, 160);
}

// Only alpha changes, so an edge faded to 0 keeps its hue instead of darkening on the way.
Color WithAlpha(Color c, float alphaFactor) {
  c.a = static_cast<std::uint8_t>(std::clamp(c.a * alphaFactor, 0.0f, 255.0f));
  return c;
}

// Expects t from 0 to 1, since the rounded result is not clamped before it is narrowed to a byte.
Color Lerp(Color a, Color b, float t) {
  auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// The default start puts the first point on the positive y axis. The last point is not a repeat of
// the first; users of the outline close it by wrapping the index.
void Ellipse(std::vector<Vec2>& pts, Vec2 centre, Vec2 radii, int segments, float startDeg = 90.0f) {
  for (int i = 0; i < segments; ++i) {
    const float a = startDeg * kDegToRad + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    pts.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
  }
}

// A quarter arc from `fromDeg` over 90 degrees.
void Arc(std::vector<Vec2>& pts, Vec2 centre, float r, float fromDeg, int segments) {
  // Both ends are included, giving segments + 1 points, so neighbouring arcs are joined by the
  // straight sides.
  for (int i = 0; i <= segments; ++i) {
    const float a = (fromDeg + 90.0f * static_cast<float>(i) / static_cast<float>(segments)) * kDegToRad;
    pts.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
}

std::vector<Vec2> RoundedRect(Vec2 half, float r, float pixelsPerUnit) {
  r = std::clamp(r, 0.0f, std::min(half.x, half.y));
  std::vector<Vec2> pts;
  if (r <= 1e-6f) return {{half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}};
  // Each corner gets a quarter of a full circle's segments: 41 for a 100 pixel radius becomes 10.
  const int seg = std::max(3, SegmentsFor(r * pixelsPerUnit) / 4);
  const float ix = half.x - r, iy = half.y - r;
  Arc(pts, {ix, -iy}, r, -90, seg);
  Arc(pts, {ix, iy}, r, 0, seg);
  Arc(pts, {-ix, iy}, r, 90, seg);
  Arc(pts, {-ix, -iy}, r, 180, seg);
  // Drop the duplicate points where a straight side has zero length.
  std::vector<Vec2> out;
  // A 4 by 2 capsule has r = 1 and iy = 0, so its first arc ends at (2, 0), where the second
  // begins. Such a zero-length edge would have no normal in Offset.
  for (const Vec2& p : pts)
    if (out.empty() || (p - out.back()).Length() > 1e-6f) out.push_back(p);
  if (out.size() > 1 && (out.front() - out.back()).Length() <= 1e-6f) out.pop_back();
  return out;
}

// Shoelace formula: positive for counter-clockwise points, negative for clockwise ones, 0 for an
// empty list.
float SignedArea(const std::vector<Vec2>& pts) {
  float a = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Vec2 p = pts[i], q = pts[(i + 1) % pts.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a * 0.5f;
}

// The outline moved outward (positive) or inward (negative) by `distance`, with mitred
// corners; spikes are capped so a star's points do not shoot off.
std::vector<Vec2> Offset(const std::vector<Vec2>& pts, float distance) {
  const std::size_t n = pts.size();
  std::vector<Vec2> out(n);
  // Turns the edge a quarter turn clockwise, which points outward on a counter-clockwise outline.
  auto normal = [](Vec2 from, Vec2 to) { return Vec2{to.y - from.y, -(to.x - from.x)}.Normalized(); };
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
    const Vec2 n1 = normal(prev, cur), n2 = normal(cur, next);
    Vec2 m = (n1 + n2).Normalized();
    // Where the outline folds straight back, the two normals cancel and leave no direction to move
    // in.
    if (m.Length() < 0.5f) m = n1;
    // At a square corner cosHalf is about 0.707, so a distance of 1 moves the corner 1.414 along
    // the diagonal and each side by exactly 1. The floor of 0.35 limits the move to about 2.86
    // times the distance.
    const float cosHalf = std::max(Dot(m, n1), 0.35f);
    out[i] = cur + m * (distance / cosHalf);
  }
  return out;
}

// Builds in shape space; the caller clips and transforms.
class Builder {
 public:
  explicit Builder(Mesh& m) : m_(m) {}

  int Vertex(Vec2 p, Color c) {
    m_.vertices.push_back({p, c});
    return static_cast<int>(m_.vertices.size()) - 1;
  }
  void Tri(int a, int b, int c) { m_.indices.insert(m_.indices.end(), {a, b, c}); }

  // Covers the outline without overlap only if the centre can see the whole rim.
  void Fan(Vec2 centre, Color centreColor, const std::vector<Vec2>& rim, Color rimColor) {
    if (rim.size() < 3) return;
    const int c = Vertex(centre, centreColor);
    const int first = static_cast<int>(m_.vertices.size());
    for (const Vec2& p : rim) Vertex(p, rimColor);
    const int n = static_cast<int>(rim.size());
    for (int i = 0; i < n; ++i) Tri(c, first + i, first + (i + 1) % n);
  }

  // A band between two outlines with the same number of points.
  void Band(const std::vector<Vec2>& a, Color ca, const std::vector<Vec2>& b, Color cb) {
    // Points are paired by index; Offset fits this because it returns one point for each it is
    // given.
    if (a.size() < 3 || a.size() != b.size()) return;
    const int first = static_cast<int>(m_.vertices.size());
    const int n = static_cast<int>(a.size());
    for (int i = 0; i < n; ++i) {
      Vertex(a[static_cast<std::size_t>(i)], ca);
      Vertex(b[static_cast<std::size_t>(i)], cb);
    }
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      // The outlines alternate in the vertex list, so pair i starts at first + 2i. With first = 0
      // and i = 1 in a longer band, the triangles are 2, 3, 5 and 2, 5, 4.
      const int a0 = first + 2 * i, b0 = a0 + 1, a1 = first + 2 * j, b1 = a1 + 1;
      Tri(a0, b0, b1);
      Tri(a0, b1, a1);
    }
  }

 private:
  Mesh& m_;
};

// The mean of the points, not of the area, so closely spaced points pull it towards them.
Vec2 CentreOf(const std::vector<Vec2>& pts) {
  Vec2 c;
  for (const Vec2& p : pts) c = c + p;
  return pts.empty() ? c : c * (1.0f / static_cast<float>(pts.size()));
}

MeshVertex LerpVertex(const MeshVertex& a, const MeshVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, Lerp(a.color, b.color, t)};
}

// Keeps the part of every triangle left of x = limit (Sutherland-Hodgman on each triangle).
Mesh ClipRightOf(const Mesh& in, float limit) {
  Mesh out;
  for (std::size_t t = 0; t + 2 < in.indices.size(); t += 3) {
    // Cutting a triangle with one line leaves at most four corners.
    MeshVertex poly[4];
    int count = 0;
    for (int k = 0; k < 3; ++k) {
      const MeshVertex& a = in.vertices[static_cast<std::size_t>(in.indices[t + static_cast<std::size_t>(k)])];
      const MeshVertex& b = in.vertices[static_cast<std::size_t>(in.indices[t + static_cast<std::size_t>((k + 1) % 3)])];
      const bool aIn = a.position.x <= limit, bIn = b.position.x <= limit;
      if (aIn) poly[count++] = a;
      // The ends lie on different sides here, so their x values differ and the division is never
      // by zero. From x = 0 to x = 4 with limit 1, t is 0.25.
      if (aIn != bIn) poly[count++] = LerpVertex(a, b, (limit - a.position.x) / (b.position.x - a.position.x));
    }
    if (count < 3) continue;
    const int first = static_cast<int>(out.vertices.size());
    for (int k = 0; k < count; ++k) out.vertices.push_back(poly[k]);
    // Three corners give one triangle and four give two, fanned from the first; clipped triangles
    // share no vertices with each other.
    for (int k = 1; k + 1 < count; ++k) out.indices.insert(out.indices.end(), {first, first + k, first + k + 1});
  }
  return out;
}

}  // namespace

Mesh::Bounds Mesh::VertexBounds() const {
  if (vertices.empty()) return {};
  // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
  // it.
  Bounds b{vertices[0].position, vertices[0].position};
  for (const MeshVertex& v : vertices) {
    b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y)};
    b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y)};
  }
  return b;
}

// Averages the lengths of (xx, yx) and (xy, yy): a pure rotation gives 1, and lengths of 2 and 4
// give 3.
float Affine2::Scale() const {
  return 0.5f * (std::sqrt(xx * xx + yx * yx) + std::sqrt(xy * xy + yy * yy));
}

Color Multiply(Color a, Color b) {
  // Adding 127 rounds to nearest, so 100 times 150 gives 59, and 255 leaves the other factor
  // unchanged.
  auto mul = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
  return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

std::vector<Vec2> ShapeOutline(const Shape& shape, Vec2 size, float pixelsPerUnit) {
  const Vec2 half = size * 0.5f;
  const float minSide = std::min(std::abs(size.x), std::abs(size.y));
  std::vector<Vec2> pts;
  switch (shape.kind) {
    case ShapeKind::Circle:
    case ShapeKind::Ring:
      // The larger radius sets the count, so the long axis of an ellipse stays smooth too.
      Ellipse(pts, {}, half, SegmentsFor(std::max(half.x, half.y) * pixelsPerUnit));
      break;
    case ShapeKind::Box:
      pts = RoundedRect(half, 0, pixelsPerUnit);
      break;
    case ShapeKind::RoundedBox:
      // The radius is a fraction of the shorter side: 0.25 on a 40 by 20 box gives 5.
      pts = RoundedRect(half, shape.cornerRadius * minSide, pixelsPerUnit);
      break;
    case ShapeKind::Capsule:
      pts = RoundedRect(half, minSide * 0.5f, pixelsPerUnit);
      break;
    case ShapeKind::Polygon:
      Ellipse(pts, {}, half, std::max(3, shape.sides));
      break;
    case ShapeKind::Star: {
      const int points = std::max(3, shape.sides);
      // Tips and inner points alternate, starting with a tip; 5 sides give 10 points, 36 degrees
      // apart. The lower bound on the ratio keeps inner points from meeting at the centre.
      for (int i = 0; i < 2 * points; ++i) {
        const float r = (i % 2 == 0) ? 1.0f : std::clamp(shape.innerRatio, 0.05f, 1.0f);
        const float a = 90.0f * kDegToRad + kPi * static_cast<float>(i) / static_cast<float>(points);
        pts.push_back({half.x * r * std::cos(a), half.y * r * std::sin(a)});
      }
      break;
    }
    case ShapeKind::Custom:
      // Custom points are fractions of the size, so x = 0.5 on a width of 40 lands at 20, the
      // right edge.
      for (const Vec2& p : shape.points) pts.push_back({p.x * size.x, p.y * size.y});
      if (pts.size() < 3) pts.clear();
      break;
  }
  // Custom points may be listed clockwise, which would make Offset swap inside and outside.
  if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  return pts;
}

void AppendShape(Mesh& out, const Shape& shape, Vec2 size, Color tint, const Affine2& toOutput, float fillAmount,
                 const ShapeMeshOptions& options) {
  if (fillAmount <= 0.0f || tint.a == 0) return;
  // Without a given density, the transform's own scale decides how finely curves are divided.
  const float ppu = options.pixelsPerUnit > 0 ? options.pixelsPerUnit : toOutput.Scale();
  const auto part = [&options](unsigned p) { return (options.parts & p) != 0; };
  const std::vector<Vec2> rim = ShapeOutline(shape, size, ppu);
  if (rim.size() < 3) return;
  const float minSide = std::min(std::abs(size.x), std::abs(size.y));
  const Vec2 centre = shape.kind == ShapeKind::Custom ? CentreOf(rim) : Vec2{};
  const Color body = Multiply(shape.fill, tint);

  // Built apart from the output so that the fill cut cannot touch triangles already there.
  Mesh local;
  Builder b(local);
  if (shape.glow > 0 && part(kShapeGlow)) {
    const Color g = Multiply(shape.glowColor, tint);
    b.Band(rim, g, Offset(rim, shape.glow * minSide), WithAlpha(g, 0));
  }
  const Color inner = shape.radialGradient ? Multiply(shape.centerColor, tint) : body;
  if (part(kShapeBody) && shape.kind == ShapeKind::Ring) {
    // Half the shorter side is the limit, so the hole closes up rather than turning inside out.
    const float t = std::clamp(shape.thickness * minSide, 0.0f, minSide * 0.5f);
    b.Band(rim, body, Offset(rim, -t), inner);
  } else if (part(kShapeBody)) {
    b.Fan(centre, inner, rim, body);
  }
  if (shape.outlineWidth > 0 && part(kShapeOutline)) {
    const Color o = Multiply(shape.outline, tint);
    // The outline lies inside the rim, so it covers the body's edge and does not enlarge the
    // shape.
    b.Band(rim, o, Offset(rim, -shape.outlineWidth * minSide), o);
  }
  if (shape.highlight > 0 && part(kShapeHighlight)) {
    const Color spot = Multiply(Color{255, 255, 255, 255}, tint);
    std::vector<Vec2> glint;
    const Vec2 half = size * 0.5f;
    // On a 100 by 100 shape the glint is centred at (-19, 19) with radii 14 and 10. Its brightest
    // point sits slightly higher, at y = 21.
    Ellipse(glint, {-half.x * 0.38f, half.y * 0.38f}, {half.x * 0.28f, half.y * 0.2f},
            SegmentsFor(half.x * 0.28f * ppu));
    b.Fan({-half.x * 0.38f, half.y * 0.42f}, WithAlpha(spot, std::clamp(shape.highlight, 0.0f, 1.0f)), glint,
          WithAlpha(spot, 0));
  }

  // Cutting before the transform makes the fill follow the shape's own x axis when it is rotated.
  // A width of 100 filled to 0.25 is cut at x = -25; a full shape skips the cut and keeps the glow
  // beyond its right edge.
  if (fillAmount < 1.0f) local = ClipRightOf(local, -size.x * 0.5f + size.x * fillAmount);

  // Local indices start at 0, so they are shifted past the vertices already in the output.
  const int base = static_cast<int>(out.vertices.size());
  for (const MeshVertex& v : local.vertices) out.vertices.push_back({toOutput.Apply(v.position), v.color});
  for (int i : local.indices) out.indices.push_back(base + i);
}

}  // namespace engine
