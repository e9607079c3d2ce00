#include "engine/shape_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::AppendShape;
using engine::Mesh;
using engine::Shape;
using engine::ShapeKind;
using engine::Vec2;

constexpr float kPi = 3.14159265f;

// A 100 px per unit output, so curves get many segments.
engine::Affine2 Pixels100() { return {100, 0, 0, 100, 0, 0}; }

float TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f; }

float MeshArea(const Mesh& m) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
    area += TriangleArea(m.vertices[static_cast<std::size_t>(m.indices[i])].position,
                         m.vertices[static_cast<std::size_t>(m.indices[i + 1])].position,
                         m.vertices[static_cast<std::size_t>(m.indices[i + 2])].position);
  return area;
}

bool Covers(const Mesh& m, Vec2 p) {
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec2 a = m.vertices[static_cast<std::size_t>(m.indices[i])].position;
    const Vec2 b = m.vertices[static_cast<std::size_t>(m.indices[i + 1])].position;
    const Vec2 c = m.vertices[static_cast<std::size_t>(m.indices[i + 2])].position;
    const float whole = TriangleArea(a, b, c);
    if (whole > 1e-6f && std::abs(TriangleArea(p, a, b) + TriangleArea(p, b, c) + TriangleArea(p, c, a) - whole) < whole * 1e-3f)
      return true;
  }
  return false;
}

Mesh Build(const Shape& s, Vec2 size, engine::Color tint = {}, float fill = 1.0f) {
  Mesh m;
  AppendShape(m, s, size, tint, Pixels100(), fill);
  return m;
}

struct AreaCase {
  const char* name;
  ShapeKind kind;
  Vec2 size;
  float expectedArea;  // in output pixels
};

class ShapeAreas : public ::testing::TestWithParam<AreaCase> {};

// A filled shape covers its own area once: no gaps, no doubled triangles.
TEST_P(ShapeAreas, BodyCoversTheShapesArea) {
  const AreaCase c = GetParam();
  const Mesh m = Build(Shape{.kind = c.kind}, c.size);
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (int i : m.indices) ASSERT_LT(static_cast<std::size_t>(i), m.vertices.size());
  EXPECT_NEAR(MeshArea(m), c.expectedArea, c.expectedArea * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapeAreas,
    ::testing::Values(AreaCase{"Circle", ShapeKind::Circle, {2, 2}, kPi * 100 * 100},
                      AreaCase{"Ellipse", ShapeKind::Circle, {2, 1}, kPi * 100 * 50},
                      AreaCase{"Box", ShapeKind::Box, {2, 1}, 200 * 100},
                      AreaCase{"Capsule", ShapeKind::Capsule, {2, 1}, 100 * 100 + kPi * 50 * 50},
                      AreaCase{"Hexagon", ShapeKind::Polygon, {2, 2}, 6 * 0.5f * 100 * 100 * std::sin(2 * kPi / 6)},
                      // A 6-point star, inner radius half the outer: twelve triangles of two radii.
                      AreaCase{"Star", ShapeKind::Star, {2, 2}, 12 * 0.5f * 100 * 50 * std::sin(kPi / 6)},
                      // Outer radius 100 px, thickness 0.1 of the 2-unit size = 20 px.
                      AreaCase{"Ring", ShapeKind::Ring, {2, 2}, kPi * (100 * 100 - 80 * 80)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeMesh, RoundedBoxLosesOnlyItsCorners) {
  Shape s{.kind = ShapeKind::RoundedBox};
  s.cornerRadius = 0.25f;  // of the smaller side: 25 px on a 200 x 100 px box
  const float r = 25;
  // The arcs' chords may fall a third of a pixel inside the curve: about 30 px in all, where
  // square or missing corners would be off by hundreds.
  EXPECT_NEAR(MeshArea(Build(s, {2, 1})), 200 * 100 - (4 - kPi) * r * r, 50.0f);
}

// A circle's chords fall at most a third of a pixel inside it, whatever its size, and not far
// less: every segment more is triangles for the rasterizer to set up.
TEST(ShapeMesh, CircleChordsStayWithinAThirdOfAPixel) {
  for (const float radiusPx : {4.0f, 25.0f, 60.0f, 150.0f}) {
    SCOPED_TRACE(radiusPx);
    const std::vector<Vec2> rim = engine::ShapeOutline(Shape{.kind = ShapeKind::Circle}, {2, 2}, radiusPx);
    ASSERT_GE(rim.size(), 8u);
    float deepest = 0;
    for (std::size_t i = 0; i < rim.size(); ++i) {
      const Vec2 mid = (rim[i] + rim[(i + 1) % rim.size()]) * 0.5f;
      deepest = std::max(deepest, radiusPx * (1.0f - mid.Length()));
    }
    EXPECT_LE(deepest, 0.31f);
    EXPECT_GE(deepest, 0.15f) << rim.size() << " segments";
  }
}

TEST(ShapeMesh, RingLeavesItsMiddleOpen) {
  const Mesh ring = Build(Shape{.kind = ShapeKind::Ring}, {2, 2});
  EXPECT_FALSE(Covers(ring, {0, 0}));
  EXPECT_TRUE(Covers(ring, {90, 0}));
  EXPECT_TRUE(Covers(Build(Shape{.kind = ShapeKind::Circle}, {2, 2}), {0, 0}));
}

TEST(ShapeMesh, CustomOutlineIsScaledBySizeInEitherWinding) {
  Shape s{.kind = ShapeKind::Custom};
  s.points = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};  // clockwise
  EXPECT_NEAR(MeshArea(Build(s, {3, 1})), 300 * 100, 1.0f);
  s.points.resize(2);
  EXPECT_TRUE(Build(s, {3, 1}).indices.empty());
}

TEST(ShapeMesh, ColoursAreTheShapesTimesTheTint) {
  const Shape s{.kind = ShapeKind::Circle,
                .fill = {200, 100, 50, 255}, .radialGradient = true, .centerColor = {255, 255, 255, 255}};
  const Mesh m = Build(s, {1, 1}, {255, 255, 255, 128});
  // The first vertex of a fan is its centre.
  EXPECT_EQ(m.vertices.front().color, (engine::Color{255, 255, 255, 128}));
  EXPECT_EQ(m.vertices.back().color, (engine::Color{200, 100, 50, 128}));
  EXPECT_TRUE(Build(s, {1, 1}, {255, 255, 255, 0}).indices.empty());
}

TEST(ShapeMesh, GlowOutlineAndHighlightAddLayersAroundAndOnTheBody) {
  Shape s{.kind = ShapeKind::Circle};
  const std::size_t plain = Build(s, {2, 2}).indices.size();
  s.glow = 0.2f;
  s.outlineWidth = 0.05f;
  s.highlight = 0.8f;
  const Mesh m = Build(s, {2, 2});
  EXPECT_GT(m.indices.size(), 3 * plain);
  float reach = 0;
  for (const auto& v : m.vertices) reach = std::max(reach, v.position.Length());
  EXPECT_NEAR(reach, 100 + 0.2f * 200, 2.0f);  // the halo fades out at glow x size beyond the rim
  // The halo's outer edge is transparent.
  int outer = 0;
  for (const auto& v : m.vertices)
    if (v.position.Length() > 130) {
      ++outer;
      EXPECT_EQ(v.color.a, 0);
    }
  EXPECT_GT(outer, 0);
}

TEST(ShapeMesh, FillAmountKeepsTheLeftPart) {
  const Shape box{.kind = ShapeKind::Box};
  const Mesh m = Build(box, {2, 1}, {}, 0.25f);
  EXPECT_NEAR(MeshArea(m), 0.25f * 200 * 100, 1.0f);
  for (const auto& v : m.vertices) EXPECT_LE(v.position.x, -100 + 50 + 1e-3f);
  EXPECT_TRUE(Build(box, {2, 1}, {}, 0).indices.empty());
}

TEST(ShapeMesh, TransformPlacesAndTurnsTheShape) {
  // 90 degrees counter-clockwise, then moved to (500, 300).
  const engine::Affine2 turn{0, -10, 10, 0, 500, 300};
  Mesh m;
  AppendShape(m, Shape{.kind = ShapeKind::Box}, {4, 2}, {}, turn);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const auto& v : m.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  EXPECT_NEAR(maxX - minX, 20, 1e-3);
  EXPECT_NEAR(maxY - minY, 40, 1e-3);
  EXPECT_NEAR((minX + maxX) / 2, 500, 1e-3);
  EXPECT_NEAR((minY + maxY) / 2, 300, 1e-3);
}

}  // namespace

namespace {

// A backend that draws a shape in two passes (halo and body, then what lies over the body) must
// get every triangle of the whole shape once, in the same order.
TEST(ShapeParts, TwoPassesMakeTheWholeShape) {
  const Shape s{.kind = ShapeKind::Circle, .radialGradient = true, .outlineWidth = 0.05f,
                .glow = 0.2f, .highlight = 0.7f};
  const engine::Color tint{200, 180, 255, 255};
  Mesh whole, split;
  AppendShape(whole, s, {2, 2}, tint, Pixels100());
  AppendShape(split, s, {2, 2}, tint, Pixels100(), 1.0f, {engine::kShapeGlow | engine::kShapeBody});
  const std::size_t under = split.vertices.size();
  AppendShape(split, s, {2, 2}, tint, Pixels100(), 1.0f, {engine::kShapeOutline | engine::kShapeHighlight});
  ASSERT_GT(under, 0u);
  ASSERT_EQ(split.vertices.size(), whole.vertices.size());
  for (std::size_t i = 0; i < whole.vertices.size(); ++i) {
    EXPECT_EQ(split.vertices[i].position.x, whole.vertices[i].position.x) << i;
    EXPECT_EQ(split.vertices[i].color, whole.vertices[i].color) << i;
  }
  EXPECT_EQ(split.indices.size(), whole.indices.size());
}

// The curve's division can be given apart from the output scale (a picture drawn at screen
// pixels keeps the division of the logical screen).
TEST(ShapeParts, PixelsPerUnitOverridesTheScaleForSegments) {
  Mesh fine, coarse;
  AppendShape(fine, Shape{.kind = ShapeKind::Circle}, {2, 2}, {}, Pixels100());
  AppendShape(coarse, Shape{.kind = ShapeKind::Circle}, {2, 2}, {}, Pixels100(), 1.0f, {engine::kShapeAllParts, 10});
  EXPECT_LT(coarse.vertices.size(), fine.vertices.size());
  EXPECT_NEAR(MeshArea(coarse), MeshArea(fine), MeshArea(fine) * 0.05f);
}

}  // namespace
