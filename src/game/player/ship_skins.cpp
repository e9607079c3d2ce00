/*
 * Draws the ship and its effects from vector shapes set up in code. A skin is one table row of
 * colours, wing style and hull outline, which MakeSkin turns into child objects for wings, hull
 * and cockpit. The order values rise from the flame at 8 through wings, hull, cockpit, bubble and
 * shield to the explosion burst at 15, so a new part has to be fitted into that sequence. The
 * templates are built once, on first request, and returned by reference.
 */
#include "game/player/ship_skins.h"

#include <array>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/sprite.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::ShapeKind;
using engine::Template;
using engine::Vec2;

// Selects the branch in AddWings. That switch has no default, so a style without a case there
// would give a ship with no wings.
enum class WingStyle { Delta, Swept, Box, Disc, Forward, Split };

// One skin's look. The trim colour outlines the hull and the wings, except for Disc wings, whose
// ring has no outline.
struct SkinLook {
  Color hull;
  Color wing;
  Color cockpit;
  Color trim;
  WingStyle wings;
  std::vector<Vec2> hullOutline;  // unit space
};

// Row N-1 is skin N. Each hull outline starts at the nose, runs clockwise and mirrors its right
// half on the left, so a point moved on one side needs its twin moved too. The vectors in the rows
// rule out a constexpr table, hence the static built on first use.
const std::array<SkinLook, ship_look::kSkinCount>& Skins() {
  static const std::array<SkinLook, ship_look::kSkinCount> skins{{
      {{235, 240, 250, 255}, {60, 120, 230, 255}, {90, 230, 255, 255}, {255, 255, 255, 255}, WingStyle::Delta,
       {{0, 0.5f}, {0.18f, 0.05f}, {0.2f, -0.4f}, {-0.2f, -0.4f}, {-0.18f, 0.05f}}},
      {{230, 70, 60, 255}, {140, 25, 30, 255}, {255, 220, 90, 255}, {255, 170, 120, 255}, WingStyle::Swept,
       {{0, 0.5f}, {0.14f, 0.2f}, {0.16f, -0.45f}, {-0.16f, -0.45f}, {-0.14f, 0.2f}}},
      {{80, 200, 110, 255}, {30, 110, 60, 255}, {220, 255, 200, 255}, {170, 255, 170, 255}, WingStyle::Box,
       {{0, 0.45f}, {0.22f, 0.25f}, {0.22f, -0.45f}, {-0.22f, -0.45f}, {-0.22f, 0.25f}}},
      {{170, 110, 230, 255}, {90, 50, 150, 255}, {240, 200, 255, 255}, {220, 170, 255, 255}, WingStyle::Disc,
       {{0, 0.4f}, {0.3f, 0.1f}, {0.25f, -0.35f}, {-0.25f, -0.35f}, {-0.3f, 0.1f}}},
      {{250, 200, 60, 255}, {180, 120, 20, 255}, {255, 255, 220, 255}, {255, 240, 150, 255}, WingStyle::Forward,
       {{0, 0.5f}, {0.12f, 0.35f}, {0.2f, -0.2f}, {0.1f, -0.5f}, {-0.1f, -0.5f}, {-0.2f, -0.2f}, {-0.12f, 0.35f}}},
      {{40, 40, 55, 255}, {20, 20, 30, 255}, {255, 60, 200, 255}, {255, 80, 220, 255}, WingStyle::Split,
       {{0, 0.5f}, {0.16f, 0.1f}, {0.12f, -0.5f}, {-0.12f, -0.5f}, {-0.16f, 0.1f}}},
  }};
  return skins;
}

// Takes the points by value and moves them into the shape. A hull outline from the skin table is
// copied on the way in, so the table itself stays intact for the next ship.
Shape CustomShape(std::vector<Vec2> points, Color fill, Color trim) {
  Shape s = Shape::Of(ShapeKind::Custom);
  s.points = std::move(points);
  s.fill = fill;
  s.outlineWidth = 0.04f;
  s.outline = trim;
  return s;
}

void AddPart(GameObject& parent, std::string name, Shape shape, Vec2 size, Vec2 at, int order) {
  GameObject& part = parent.AddChild(std::move(name));
  // The position is relative to the parent, so the part moves along with the ship.
  part.SetLocalPosition(at);
  part.AddComponent<engine::Sprite>(std::move(shape), size, Color{255, 255, 255, 255}, order);
}

// Delta, Swept and Forward wings are outlines in the same unit space as the hull and use the full
// model size at the origin, which keeps them lined up with it. Box, Disc and Split wings carry
// their own sizes and offsets, so they need adjusting by hand if kModelSize changes.
void AddWings(GameObject& model, const SkinLook& look) {
  const Vec2 size = ship_look::kModelSize;
  switch (look.wings) {
    case WingStyle::Delta:
      AddPart(model, "Wings", CustomShape({{0, 0.3f}, {0.5f, -0.3f}, {0.45f, -0.42f}, {-0.45f, -0.42f}, {-0.5f, -0.3f}}, look.wing, look.trim),
              size, {0, 0}, 10);
      break;
    case WingStyle::Swept:
      AddPart(model, "Wings", CustomShape({{0, 0.1f}, {0.5f, -0.2f}, {0.42f, -0.45f}, {-0.42f, -0.45f}, {-0.5f, -0.2f}}, look.wing, look.trim),
              size, {0, 0}, 10);
      break;
    case WingStyle::Box: {
      Shape s = Shape::Of(ShapeKind::RoundedBox);
      s.fill = look.wing;
      s.cornerRadius = 0.3f;
      s.outlineWidth = 0.05f;
      s.outline = look.trim;
      // As wide as the whole model, but a bar only 0.35 high, set below the centre.
      AddPart(model, "Wings", s, {size.x, 0.35f}, {0, -0.2f}, 10);
      break;
    }
    case WingStyle::Disc: {
      Shape s = Shape::Of(ShapeKind::Ring);
      s.fill = look.wing;
      s.thickness = 0.18f;
      s.glow = 0.1f;
      s.glowColor = {200, 150, 255, 90};
      // The height is 1.2 * 0.55 = 0.66, which flattens the ring into an ellipse. Its order is 9
      // where the other wing styles use 10.
      AddPart(model, "Wings", s, {size.x, size.x * 0.55f}, {0, -0.15f}, 9);
      break;
    }
    case WingStyle::Forward:
      AddPart(model, "Wings", CustomShape({{-0.5f, 0.15f}, {0.5f, 0.15f}, {0.3f, -0.3f}, {-0.3f, -0.3f}}, look.wing, look.trim),
              size, {0, 0}, 10);
      break;
    case WingStyle::Split:
      // One pod for each side, mirrored by the sign. Centred 0.42 out and 0.22 wide, a pod spans
      // 0.31 to 0.53 from the middle, while the hull of the one skin with this style reaches 0.16
      // * 1.2 = 0.19, so a gap shows between them.
      for (float side : {-1.0f, 1.0f}) {
        Shape s = Shape::Of(ShapeKind::Capsule);
        s.fill = look.wing;
        s.outlineWidth = 0.08f;
        s.outline = look.trim;
        s.glow = 0.25f;
        s.glowColor = {255, 60, 200, 110};
        AddPart(model, side < 0 ? "LeftPod" : "RightPod", s, {0.22f, 0.8f}, {side * 0.42f, -0.15f}, 10);
      }
      break;
  }
}

Template MakeSkin(int skin) {
  return {"PlayerType0" + std::to_string(skin), [skin](GameObject& model) {
            // The row is looked up when the lambda runs, from the skin number it captured. The
            // index is unchecked, so the number must be 1 to kSkinCount, which the loop in
            // PlayerTypeTemplate ensures.
            const SkinLook& look = Skins()[static_cast<std::size_t>(skin - 1)];
            AddWings(model, look);
            AddPart(model, "Hull", CustomShape(look.hullOutline, look.hull, look.trim), ship_look::kModelSize, {0, 0}, 11);
            Shape cockpit = Shape::Of(ShapeKind::Capsule);
            cockpit.fill = look.cockpit;
            cockpit.highlight = 0.6f;
            cockpit.radialGradient = true;
            cockpit.centerColor = {255, 255, 255, 255};
            // Centred 0.12 up and 0.32 high, the cockpit spans -0.04 to 0.28, well short of the
            // nose.
            AddPart(model, "Cockpit", cockpit, {0.16f, 0.32f}, {0, 0.12f}, 12);
          }};
}

}  // namespace

// The first call builds all the skins, whichever one is asked for. Skin 0 or 7 makes at() throw
// std::out_of_range.
const Template& PlayerTypeTemplate(int skin) {
  static const std::array<Template, ship_look::kSkinCount> skins = [] {
    std::array<Template, ship_look::kSkinCount> out;
    for (int s = 1; s <= ship_look::kSkinCount; ++s) out[static_cast<std::size_t>(s - 1)] = MakeSkin(s);
    return out;
  }();
  return skins.at(static_cast<std::size_t>(skin - 1));
}

const Template& PlayerEngineTemplate() {
  static const Template t{"PlayerEngine", [](GameObject& o) {
                            Shape flame = Shape::Of(ShapeKind::Custom);
                            // A triangle with its wide edge on top and its tip pointing down, away
                            // from the ship's nose.
                            flame.points = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.5f}};
                            flame.fill = {255, 140, 30, 230};
                            flame.radialGradient = true;
                            flame.centerColor = {255, 250, 200, 255};
                            flame.glow = 0.4f;
                            flame.glowColor = {255, 120, 20, 110};
                            o.AddComponent<engine::Sprite>(flame, Vec2{0.28f, 0.45f}, Color{255, 255, 255, 255}, 8);
                          }};
  return t;
}

const Template& PlayerBubbleTemplate() {
  static const Template t{"PlayerBubble", [](GameObject& o) {
                            Shape s = Shape::Of(ShapeKind::Circle);
                            // An alpha of 28 out of 255 is about 11 percent, so the ship stays
                            // visible through the glass. The diameter of 1.4 leaves 0.05 above and
                            // below the 1.3 tall model.
                            s.fill = {170, 215, 255, 28};
                            s.outlineWidth = 0.03f;
                            s.outline = {210, 235, 255, 120};
                            s.highlight = 0.35f;
                            const float d = ship_look::kBubbleDiameter;
                            o.AddComponent<engine::Sprite>(s, Vec2{d, d}, Color{255, 255, 255, 255}, 13);
                          }};
  return t;
}

const Template& PlayerShieldTemplate() {
  static const Template t{"Shield", [](GameObject& o) {
                            Shape s = Shape::Of(ShapeKind::Ring);
                            s.fill = {90, 240, 255, 220};
                            s.thickness = 0.07f;
                            s.glow = 0.2f;
                            s.glowColor = {60, 220, 255, 120};
                            s.radialGradient = true;
                            s.centerColor = {160, 250, 255, 60};
                            // At 1.8 across, the shield stands 0.2 outside the 1.4 wide bubble all
                            // round.
                            const float d = ship_look::kShieldDiameter;
                            o.AddComponent<engine::Sprite>(s, Vec2{d, d}, Color{255, 255, 255, 255}, 14);
                          }};
  return t;
}

// The burst sits on the object itself and the smoke on a child, since each needs its own sprite
// and order. The template adds looks only and no behaviour that would remove them, unlike the bolt
// impacts.
const Template& PlayerExplosionTemplate() {
  static const Template t{"PlayerExplosion", [](GameObject& o) {
                            Shape burst = Shape::Of(ShapeKind::Star);
                            burst.sides = 9;
                            burst.innerRatio = 0.45f;
                            burst.fill = {255, 120, 30, 240};
                            burst.radialGradient = true;
                            burst.centerColor = {255, 250, 200, 255};
                            burst.glow = 0.35f;
                            burst.glowColor = {255, 80, 20, 120};
                            o.AddComponent<engine::Sprite>(burst, Vec2{2.2f, 2.2f}, Color{255, 255, 255, 255}, 15);
                            Shape smoke = Shape::Of(ShapeKind::Circle);
                            smoke.fill = {90, 80, 80, 140};
                            // The smoke lies off centre at order 14, one step from the burst's 15.
                            AddPart(o, "Smoke", smoke, {1.4f, 1.4f}, {0.2f, 0.25f}, 14);
                          }};
  return t;
}
