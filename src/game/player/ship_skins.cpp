#include "game/player/ship_skins.h"

#include <array>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/sprite.h"
#include "game/state/look_marks.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::ShapeKind;
using engine::Template;
using engine::Vec2;

// Outline: a flat wing of the row's own outline, behind the hull.
enum class WingStyle { Outline, Box, Disc, Split };

struct SkinLook {
  Color hull;
  Color wing;
  Color cockpit;
  Color trim;
  WingStyle wings;
  std::vector<Vec2> hullOutline;  // unit space
  std::vector<Vec2> wingOutline{};  // unit space, for WingStyle::Outline
};

const std::array<SkinLook, ship_look::kSkinCount>& Skins() {
  static const std::array<SkinLook, ship_look::kSkinCount> skins{{
      {{235, 240, 250, 255}, {60, 120, 230, 255}, {90, 230, 255, 255}, {255, 255, 255, 255}, WingStyle::Outline,
       {{0, 0.5f}, {0.18f, 0.05f}, {0.2f, -0.4f}, {-0.2f, -0.4f}, {-0.18f, 0.05f}},
       {{0, 0.3f}, {0.5f, -0.3f}, {0.45f, -0.42f}, {-0.45f, -0.42f}, {-0.5f, -0.3f}}},
      {{230, 70, 60, 255}, {140, 25, 30, 255}, {255, 220, 90, 255}, {255, 170, 120, 255}, WingStyle::Outline,
       {{0, 0.5f}, {0.14f, 0.2f}, {0.16f, -0.45f}, {-0.16f, -0.45f}, {-0.14f, 0.2f}},
       {{0, 0.1f}, {0.5f, -0.2f}, {0.42f, -0.45f}, {-0.42f, -0.45f}, {-0.5f, -0.2f}}},
      {{80, 200, 110, 255}, {30, 110, 60, 255}, {220, 255, 200, 255}, {170, 255, 170, 255}, WingStyle::Box,
       {{0, 0.45f}, {0.22f, 0.25f}, {0.22f, -0.45f}, {-0.22f, -0.45f}, {-0.22f, 0.25f}}},
      {{170, 110, 230, 255}, {90, 50, 150, 255}, {240, 200, 255, 255}, {220, 170, 255, 255}, WingStyle::Disc,
       {{0, 0.4f}, {0.3f, 0.1f}, {0.25f, -0.35f}, {-0.25f, -0.35f}, {-0.3f, 0.1f}}},
      {{250, 200, 60, 255}, {180, 120, 20, 255}, {255, 255, 220, 255}, {255, 240, 150, 255}, WingStyle::Outline,
       {{0, 0.5f}, {0.12f, 0.35f}, {0.2f, -0.2f}, {0.1f, -0.5f}, {-0.1f, -0.5f}, {-0.2f, -0.2f}, {-0.12f, 0.35f}},
       {{-0.5f, 0.15f}, {0.5f, 0.15f}, {0.3f, -0.3f}, {-0.3f, -0.3f}}},
      {{40, 40, 55, 255}, {20, 20, 30, 255}, {255, 60, 200, 255}, {255, 80, 220, 255}, WingStyle::Split,
       {{0, 0.5f}, {0.16f, 0.1f}, {0.12f, -0.5f}, {-0.12f, -0.5f}, {-0.16f, 0.1f}}},
  }};
  return skins;
}

Shape CustomShape(std::vector<Vec2> points, Color fill, Color trim) {
  return {.kind = ShapeKind::Custom, .points = std::move(points), .fill = fill, .outlineWidth = 0.04f, .outline = trim};
}

void AddWings(GameObject& model, const SkinLook& look) {
  const Vec2 size = ship_look::kModelSize;
  switch (look.wings) {
    case WingStyle::Outline:
      engine::AddSpriteChild(model, "Wings", CustomShape(look.wingOutline, look.wing, look.trim), size, 10);
      break;
    case WingStyle::Box: {
      const Shape s{.kind = ShapeKind::RoundedBox, .cornerRadius = 0.3f, .fill = look.wing,
                    .outlineWidth = 0.05f, .outline = look.trim};
      engine::AddSpriteChild(model, "Wings", s, {size.x, 0.35f}, 10, {0, -0.2f});
      break;
    }
    case WingStyle::Disc: {
      const Shape s{.kind = ShapeKind::Ring, .thickness = 0.18f, .fill = look.wing,
                    .glow = 0.1f, .glowColor = {200, 150, 255, 90}};
      engine::AddSpriteChild(model, "Wings", s, {size.x, size.x * 0.55f}, 9, {0, -0.15f});
      break;
    }
    case WingStyle::Split:
      for (float side : {-1.0f, 1.0f}) {
        const Shape s{.kind = ShapeKind::Capsule, .fill = look.wing, .outlineWidth = 0.08f, .outline = look.trim,
                      .glow = 0.25f, .glowColor = {255, 60, 200, 110}};
        engine::AddSpriteChild(model, side < 0 ? "LeftPod" : "RightPod", s, {0.22f, 0.8f}, 10,
                               {side * 0.42f, -0.15f});
      }
      break;
  }
}

Template MakeSkin(int skin) {
  return {"PlayerType0" + std::to_string(skin), [skin](GameObject& model) {
            const SkinLook& look = Skins()[static_cast<std::size_t>(skin - 1)];
            AddWings(model, look);
            engine::AddSpriteChild(model, "Hull", CustomShape(look.hullOutline, look.hull, look.trim),
                                   ship_look::kModelSize, 11);
            const Shape cockpit{.kind = ShapeKind::Capsule,
                                .fill = look.cockpit, .radialGradient = true, .centerColor = {255, 255, 255, 255},
                                .highlight = 0.6f};
            engine::AddSpriteChild(model, "Cockpit", cockpit, {0.16f, 0.32f}, 12, {0, 0.12f});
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
                            const Shape flame{.kind = ShapeKind::Custom,
                                              .points = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.5f}},
                                              .fill = {255, 140, 30, 230}, .radialGradient = true,
                                              .centerColor = {255, 250, 200, 255},
                                              .glow = 0.4f, .glowColor = {255, 120, 20, 110}};
                            o.AddComponent<engine::Sprite>(flame, Vec2{0.28f, 0.45f}, Color{255, 255, 255, 255}, 8);
                          }};
  return t;
}

const Template& PlayerBubbleTemplate() {
  static const Template t{"PlayerBubble", [](GameObject& o) {
                            const Shape s{.kind = ShapeKind::Circle, .fill = {170, 215, 255, 28},
                                          .outlineWidth = 0.03f, .outline = {210, 235, 255, 120}, .highlight = 0.35f};
                            const float d = ship_look::kBubbleDiameter;
                            o.AddComponent<engine::Sprite>(s, Vec2{d, d}, Color{255, 255, 255, 255}, 13);
                          }};
  return t;
}

const Template& PlayerShieldTemplate() {
  static const Template t{"Shield", [](GameObject& o) {
                            const float d = ship_look::kShieldDiameter;
                            const Shape s = marks::OwnMark({.kind = ShapeKind::Ring, .thickness = 0.07f,
                                                            .fill = {190, 235, 255, 230}, .radialGradient = true,
                                                            .centerColor = {220, 245, 255, 70}},
                                                           {d, d});
                            o.AddComponent<engine::Sprite>(s, Vec2{d, d}, Color{255, 255, 255, 255}, 14);
                          }};
  return t;
}

const Template& PlayerExplosionTemplate() {
  static const Template t{"PlayerExplosion", [](GameObject& o) {
                            const Shape burst{.kind = ShapeKind::Star, .sides = 9, .innerRatio = 0.45f,
                                              .fill = {255, 120, 30, 240}, .radialGradient = true,
                                              .centerColor = {255, 250, 200, 255},
                                              .glow = 0.35f, .glowColor = {255, 80, 20, 120}};
                            o.AddComponent<engine::Sprite>(burst, Vec2{2.2f, 2.2f}, Color{255, 255, 255, 255}, 15);
                            const Shape smoke{.kind = ShapeKind::Circle, .fill = {90, 80, 80, 140}};
                            engine::AddSpriteChild(o, "Smoke", smoke, {1.4f, 1.4f}, 14, {0.2f, 0.25f});
                          }};
  return t;
}
