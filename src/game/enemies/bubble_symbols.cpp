#include "game/enemies/bubble_symbols.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace {

using engine::Shape;
using engine::ShapeKind;
using engine::Vec2;

constexpr engine::Color kInk{255, 255, 255, 240};
constexpr engine::Color kEdge{20, 18, 40, 230};
constexpr float kEdgeWidth = 0.1f;

Shape Symbol(ShapeKind kind, int sides = 6, float innerRatio = 0.5f, std::vector<Vec2> points = {}) {
  return {.kind = kind, .points = std::move(points), .sides = sides, .innerRatio = innerRatio, .thickness = 0.24f,
          .fill = kInk, .outlineWidth = kind == ShapeKind::Ring ? 0.0f : kEdgeWidth, .outline = kEdge};
}

// A cross of two bars `a` wide, turned by `degrees`.
std::vector<Vec2> Cross(float a, float degrees) {
  const float b = 0.5f, r = degrees * std::numbers::pi_v<float> / 180;
  std::vector<Vec2> points;
  for (Vec2 p : {Vec2{-a, b}, {a, b}, {a, a}, {b, a}, {b, -a}, {a, -a}, {a, -b}, {-a, -b}, {-a, -a}, {-b, -a}, {-b, a},
                 {-a, a}})
    points.push_back({p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)});
  return points;
}

// A heart of two round lobes and a point, with no cusp for the edge band to spike at: each lobe
// a circle from the notch round to where the line to the point leaves it.
std::vector<Vec2> Heart() {
  constexpr float kLobeX = 0.21f, kLobeY = 0.16f, kLobeRadius = 0.26f, kPointY = -0.42f;
  constexpr float kNotchDeg = 36, kLeavesDeg = 225;
  constexpr int kArc = 14;
  std::vector<Vec2> left;
  for (int i = 0; i <= kArc; ++i) {
    const float a = (kNotchDeg + (kLeavesDeg - kNotchDeg) * static_cast<float>(i) / kArc) * std::numbers::pi_v<float> / 180;
    left.push_back({-kLobeX + kLobeRadius * std::cos(a), kLobeY + kLobeRadius * std::sin(a)});
  }
  std::vector<Vec2> points = left;
  points.push_back({0, kPointY});
  for (std::size_t i = left.size() - 1; i > 0; --i) points.push_back({-left[i].x, left[i].y});
  return points;
}

}  // namespace

const Shape& BubbleSymbol(BubbleColour colour) {
  // By colour, in the order of BubbleColour: ring, diamond, cross, star, triangle, bolt, square,
  // heart, hexagon, hourglass.
  static const std::array<Shape, kBubbleColourCount> kSymbols{
      Symbol(ShapeKind::Ring),
      Symbol(ShapeKind::Polygon, 4),
      Symbol(ShapeKind::Custom, 6, 0.5f, Cross(0.12f, 45)),
      Symbol(ShapeKind::Star, 5, 0.45f),
      Symbol(ShapeKind::Polygon, 3),
      Symbol(ShapeKind::Custom, 6, 0.5f,
             {{0.2f, 0.5f}, {-0.32f, 0.06f}, {-0.08f, -0.02f}, {-0.2f, -0.5f}, {0.32f, -0.06f}, {0.08f, 0.02f}}),
      Symbol(ShapeKind::Custom, 6, 0.5f, {{-0.36f, 0.36f}, {-0.36f, -0.36f}, {0.36f, -0.36f}, {0.36f, 0.36f}}),
      Symbol(ShapeKind::Custom, 6, 0.5f, Heart()),
      Symbol(ShapeKind::Polygon, 6),
      Symbol(ShapeKind::Custom, 6, 0.5f,
             {{-0.38f, 0.5f}, {0.38f, 0.5f}, {0.08f, 0}, {0.38f, -0.5f}, {-0.38f, -0.5f}, {-0.08f, 0}}),
  };
  return kSymbols[static_cast<std::size_t>(colour)];
}
