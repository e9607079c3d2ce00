#include "game/scenes/home_icons.h"

#include <vector>

#include "engine/sprite.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"

namespace game {

namespace {

using engine::Shape;
using engine::ShapeKind;
using engine::Vec2;

// A piece of a sign, in units of the icon's diameter.
struct Piece {
  Shape shape;
  Vec2 at;
  Vec2 size;
};

constexpr engine::Color kSign{255, 255, 255, 255};

Shape Plain(ShapeKind kind) { return {.kind = kind, .fill = kSign}; }
Shape Outline(std::vector<Vec2> points) { return {.kind = ShapeKind::Custom, .points = std::move(points), .fill = kSign}; }

// `under`: the bubble's colour, for a hole through a sign.
std::vector<Piece> Pieces(Glyph g, engine::Color under) {
  switch (g) {
    case Glyph::Play:
      return {{Outline({{-0.32f, 0.5f}, {0.5f, 0}, {-0.32f, -0.5f}}), {0.04f, 0}, {0.44f, 0.48f}}};
    case Glyph::Arrow:
      return {{Outline({{0, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}), {0, 0.12f}, {0.46f, 0.3f}},
              {Plain(ShapeKind::Box), {0, -0.12f}, {0.18f, 0.26f}}};
    case Glyph::Coin: {
      Shape ring{.kind = ShapeKind::Ring, .thickness = 0.14f, .fill = kSign};
      return {{ring, {0, 0}, {0.5f, 0.5f}}, {Plain(ShapeKind::Capsule), {0, 0}, {0.08f, 0.26f}}};
    }
    case Glyph::Ship:
      return {{Outline({{0, 0.5f}, {0.16f, 0.05f}, {0.5f, -0.3f}, {0.14f, -0.22f}, {0, -0.5f}, {-0.14f, -0.22f},
                        {-0.5f, -0.3f}, {-0.16f, 0.05f}}),
               {0, 0}, {0.5f, 0.56f}}};
    case Glyph::Calendar: {
      Shape page{.kind = ShapeKind::RoundedBox, .cornerRadius = 0.15f, .fill = kSign};
      Shape ring{.kind = ShapeKind::RoundedBox, .cornerRadius = 0.15f, .fill = {255, 255, 255, 0},
                 .outlineWidth = 0.12f, .outline = kSign};
      return {{ring, {0, -0.04f}, {0.5f, 0.44f}}, {page, {0, 0.13f}, {0.5f, 0.12f}},
              {Plain(ShapeKind::Box), {-0.1f, -0.08f}, {0.08f, 0.08f}},
              {Plain(ShapeKind::Box), {0.1f, -0.08f}, {0.08f, 0.08f}}};
    }
    case Glyph::Star:
      return {{Shape{.kind = ShapeKind::Star, .sides = 5, .innerRatio = 0.45f, .fill = kSign}, {0, 0.01f}, {0.56f, 0.56f}}};
    case Glyph::Bubbles: {
      Shape bubble{.kind = ShapeKind::Ring, .thickness = 0.16f, .fill = kSign};
      return {{bubble, {-0.1f, -0.08f}, {0.3f, 0.3f}}, {bubble, {0.13f, -0.1f}, {0.22f, 0.22f}},
              {bubble, {0.04f, 0.14f}, {0.2f, 0.2f}}};
    }
    case Glyph::Podium:
      return {{Plain(ShapeKind::Box), {-0.16f, -0.1f}, {0.15f, 0.22f}}, {Plain(ShapeKind::Box), {0, -0.05f}, {0.15f, 0.32f}},
              {Plain(ShapeKind::Box), {0.16f, -0.13f}, {0.15f, 0.16f}}};
    case Glyph::Gear: {
      Shape gear{.kind = ShapeKind::Star, .sides = 8, .innerRatio = 0.74f, .fill = kSign};
      Shape hole{.kind = ShapeKind::Circle, .fill = under};
      return {{gear, {0, 0}, {0.54f, 0.54f}}, {hole, {0, 0}, {0.2f, 0.2f}}};
    }
    case Glyph::Info:
      return {{Plain(ShapeKind::Circle), {0, 0.17f}, {0.11f, 0.11f}}, {Plain(ShapeKind::Capsule), {0, -0.07f}, {0.1f, 0.3f}}};
    case Glyph::Tap: {
      Shape ring{.kind = ShapeKind::Ring, .thickness = 0.12f, .fill = kSign};
      return {{ring, {0, 0}, {0.5f, 0.5f}}, {Plain(ShapeKind::Circle), {0, 0}, {0.2f, 0.2f}}};
    }
    case Glyph::Replay: {
      Shape ring{.kind = ShapeKind::Ring, .thickness = 0.12f, .fill = kSign};
      return {{ring, {0, 0}, {0.52f, 0.52f}}, {Outline({{-0.32f, 0.5f}, {0.5f, 0}, {-0.32f, -0.5f}}), {0.02f, 0}, {0.2f, 0.22f}}};
    }
  }
  return {};
}

}  // namespace

void AddHomeIcon(engine::GameObject& parent, const HomeIcon& icon, Vec2 at, float diameter, int layer) {
  engine::Image& bubble = engine::AddImageObject(parent, "Icon", at, {diameter, diameter}, {255, 255, 255, 255}, layer);
  bubble.shape = {.kind = ShapeKind::Circle, .fill = icon.body, .radialGradient = true, .centerColor = icon.centre,
                  .outlineWidth = 0.05f, .outline = {255, 255, 255, 200}, .highlight = 0.55f};
  for (const Piece& p : Pieces(icon.glyph, icon.body))
    engine::AddImageObject(bubble.gameObject(), "Sign", p.at * diameter, p.size * diameter, {255, 255, 255, 255}, layer + 1)
        .shape = p.shape;
}

}  // namespace game
