#include "game/scenes/space_backdrop.h"

#include <array>
#include <utility>

namespace game {

namespace {

using engine::Color;
using engine::Shape;
using engine::ShapeKind;
using engine::Vec2;

void AddSprite(engine::Engine& engine, const std::string& name, Vec2 position, Shape shape, Vec2 size, int order,
               float angle = 0) {
  engine::GameObject& o = engine.CreateObject(name);
  o.SetPosition(position);
  o.SetEuler({0, 0, angle});
  o.AddComponent<engine::Sprite>(std::move(shape), size, Color{255, 255, 255, 255}, order);
}

constexpr std::array<Vec2, 9> kStars{{{-4.6f, 8.7f}, {-1.2f, 9.1f}, {2.2f, 8.4f}, {4.9f, 6.0f}, {-5.0f, 4.6f},
                                      {2.7f, -0.6f}, {-3.7f, -2.2f}, {4.6f, -5.6f}, {-0.6f, -6.9f}}};

}  // namespace

Shape GlossyBubbleLook(Color body, Color centre) {
  return {.kind = ShapeKind::Circle, .fill = body, .radialGradient = true, .centerColor = centre,
          .outlineWidth = 0.04f, .outline = {255, 255, 255, 170},
          .glow = 0.18f, .glowColor = {body.r, body.g, body.b, 90}, .highlight = 0.75f};
}

void AddSpaceBackdrop(engine::Engine& engine, const std::string& prefix, float haloY) {
  const Shape sky{.kind = ShapeKind::Box, .fill = {16, 22, 52, 255}};
  AddSprite(engine, prefix + "Sky", {0, 0}, sky, {12, 20}, -20);
  const Shape halo{.kind = ShapeKind::Circle,
                   .fill = {40, 50, 120, 0}, .radialGradient = true, .centerColor = {70, 80, 170, 160}};
  AddSprite(engine, prefix + "Halo", {0, haloY}, halo, {14, 14}, -19);
  const Shape star{.kind = ShapeKind::Star, .sides = 4, .innerRatio = 0.3f, .fill = {255, 250, 220, 220}};
  for (std::size_t i = 0; i < kStars.size(); ++i)
    AddSprite(engine, prefix + "Star", kStars[i], star, Vec2{0.28f, 0.28f} * (1.0f + 0.35f * static_cast<float>(i % 3)),
              -18, 12.0f * static_cast<float>(i));
}

void AddBackdropShip(engine::Engine& engine, const std::string& prefix, Vec2 at, float scale) {
  const Shape hull{.kind = ShapeKind::Custom,
                   .points = {{0, 0.5f}, {0.16f, 0.05f}, {0.5f, -0.3f}, {0.14f, -0.22f}, {0, -0.5f},
                              {-0.14f, -0.22f}, {-0.5f, -0.3f}, {-0.16f, 0.05f}},
                   .fill = {200, 215, 240, 255}, .radialGradient = true, .centerColor = {255, 255, 255, 255},
                   .outlineWidth = 0.04f, .outline = {90, 200, 255, 255},
                   .glow = 0.12f, .glowColor = {90, 200, 255, 110}};
  AddSprite(engine, prefix + "Ship", at, hull, Vec2{2.2f, 2.6f} * scale, 0);
  const Shape flame{.kind = ShapeKind::Capsule,
                    .fill = {255, 150, 60, 230}, .radialGradient = true, .centerColor = {255, 240, 160, 255},
                    .glow = 0.3f, .glowColor = {255, 120, 40, 80}};
  AddSprite(engine, prefix + "Flame", at + Vec2{0, -1.55f} * scale, flame, Vec2{0.45f, 0.9f} * scale, -1);
}

void AddBackdropBubbles(engine::Engine& engine, const std::string& prefix, std::span<const BackdropBubble> bubbles) {
  for (const BackdropBubble& b : bubbles)
    AddSprite(engine, prefix + "Bubble", b.position, GlossyBubbleLook(b.body, b.centre), {b.size, b.size}, 1);
}

}  // namespace game
