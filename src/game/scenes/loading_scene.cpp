#include <array>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui/widgets.h"
#include "game/scenes/menu/loading.h"
#include "game/scenes/canvas_widgets.h"
#include "game/scenes/scene_builders.h"

namespace game {

namespace {

using engine::Color;
using engine::Shape;
using engine::ShapeKind;
using engine::Vec2;

// A glossy bubble: lighter centre, bright rim, soft halo.
Shape BubbleLook(Color body, Color centre) {
  return {.kind = ShapeKind::Circle, .fill = body, .radialGradient = true, .centerColor = centre,
          .outlineWidth = 0.04f, .outline = {255, 255, 255, 170},
          .glow = 0.18f, .glowColor = {body.r, body.g, body.b, 90}, .highlight = 0.75f};
}

struct Decoration {
  Vec2 position;
  float size;
  Color body;
  Color centre;
};

// Bubbles drifting around the title, in world units (the view is 20 units high).
constexpr std::array<Decoration, 7> kBubbles{{
    {{-3.6f, 6.6f}, 1.6f, {235, 70, 90, 255}, {255, 170, 180, 255}},
    {{3.4f, 7.4f}, 1.1f, {70, 200, 110, 255}, {180, 255, 200, 255}},
    {{4.1f, 3.6f}, 2.0f, {80, 140, 250, 255}, {180, 215, 255, 255}},
    {{-4.1f, -0.4f}, 0.9f, {250, 190, 60, 255}, {255, 240, 170, 255}},
    {{-2.6f, -3.9f}, 1.3f, {170, 90, 230, 255}, {225, 185, 255, 255}},
    {{3.0f, -2.8f}, 0.8f, {250, 120, 200, 255}, {255, 200, 235, 255}},
    {{0.9f, 4.8f}, 0.6f, {70, 220, 230, 255}, {190, 250, 255, 255}},
}};

void AddSprite(engine::Engine& engine, const char* name, Vec2 position, Shape shape, Vec2 size, int order,
               float angle = 0) {
  engine::GameObject& o = engine.CreateObject(name);
  o.SetPosition(position);
  o.SetEuler({0, 0, angle});
  o.AddComponent<engine::Sprite>(std::move(shape), size, Color{255, 255, 255, 255}, order);
}

void AddBackdrop(engine::Engine& engine) {
  const Shape sky{.kind = ShapeKind::Box, .fill = {16, 22, 52, 255}};
  AddSprite(engine, "LoadingSky", {0, 0}, sky, {12, 20}, -20);
  const Shape halo{.kind = ShapeKind::Circle,
                   .fill = {40, 50, 120, 0}, .radialGradient = true, .centerColor = {70, 80, 170, 160}};
  AddSprite(engine, "LoadingHalo", {0, 2.5f}, halo, {14, 14}, -19);
  constexpr std::array<Vec2, 9> kStars{{{-4.6f, 8.7f}, {-1.2f, 9.1f}, {2.2f, 8.4f}, {4.9f, 6.0f}, {-5.0f, 4.6f},
                                        {2.7f, -0.6f}, {-3.7f, -2.2f}, {4.6f, -5.6f}, {-0.6f, -6.9f}}};
  const Shape star{.kind = ShapeKind::Star, .sides = 4, .innerRatio = 0.3f, .fill = {255, 250, 220, 220}};
  for (std::size_t i = 0; i < kStars.size(); ++i)
    AddSprite(engine, "LoadingStar", kStars[i], star, Vec2{0.28f, 0.28f} * (1.0f + 0.35f * static_cast<float>(i % 3)),
              -18, 12.0f * static_cast<float>(i));
}

void AddShip(engine::Engine& engine) {
  const Shape hull{.kind = ShapeKind::Custom,
                   .points = {{0, 0.5f}, {0.16f, 0.05f}, {0.5f, -0.3f}, {0.14f, -0.22f}, {0, -0.5f},
                              {-0.14f, -0.22f}, {-0.5f, -0.3f}, {-0.16f, 0.05f}},
                   .fill = {200, 215, 240, 255}, .radialGradient = true, .centerColor = {255, 255, 255, 255},
                   .outlineWidth = 0.04f, .outline = {90, 200, 255, 255},
                   .glow = 0.12f, .glowColor = {90, 200, 255, 110}};
  AddSprite(engine, "LoadingShip", {0, -1.8f}, hull, {2.2f, 2.6f}, 0);
  const Shape flame{.kind = ShapeKind::Capsule,
                    .fill = {255, 150, 60, 230}, .radialGradient = true, .centerColor = {255, 240, 160, 255},
                    .glow = 0.3f, .glowColor = {255, 120, 40, 80}};
  AddSprite(engine, "LoadingFlame", {0, -3.35f}, flame, {0.45f, 0.9f}, -1);
}

void AddTexts(engine::Engine& engine) {
  engine::GameObject& canvas = engine.CreateObject("LoadingCanvas");
  // 130 px keeps the bold title on one line of the 1000-unit label.
  AddCanvasLabel(canvas, "TitleShadow", "Bubble Siege", {6, 142}, 130, 0, {30, 40, 110, 200}).bold = true;
  AddCanvasLabel(canvas, "Title", "Bubble Siege", {0, 150}, 130, 1, {255, 255, 255, 255}).bold = true;
  engine::Label& loading = AddCanvasLabel(canvas, "LoadingText", "Loading...", {0, -600}, 60, 1, {190, 210, 255, 255});
  auto& pulse = loading.gameObject().AddComponent<engine::Animator>();
  pulse.states["Pulse"] = {0.9f, 1.0f, 0.35f, 1.0f, 1.0f, true, true};
  pulse.defaultState = "Pulse";
}

}  // namespace

void BuildLoadingScene(engine::Engine& engine) {
  engine.CreateObject("Loading").AddComponent<Loading>();
  AddBackdrop(engine);
  for (const Decoration& d : kBubbles) AddSprite(engine, "LoadingBubble", d.position, BubbleLook(d.body, d.centre), {d.size, d.size}, 1);
  AddShip(engine);
  AddTexts(engine);
  BuildTouchEffect(engine);
}

}  // namespace game
