#include <array>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui/widgets.h"
#include "game/scenes/menu/loading.h"
#include "game/scenes/canvas_widgets.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/space_backdrop.h"

namespace game {

namespace {

// Bubbles drifting around the title.
constexpr std::array<BackdropBubble, 7> kBubbles{{
    {{-3.6f, 6.6f}, 1.6f, {235, 70, 90, 255}, {255, 170, 180, 255}},
    {{3.4f, 7.4f}, 1.1f, {70, 200, 110, 255}, {180, 255, 200, 255}},
    {{4.1f, 3.6f}, 2.0f, {80, 140, 250, 255}, {180, 215, 255, 255}},
    {{-4.1f, -0.4f}, 0.9f, {250, 190, 60, 255}, {255, 240, 170, 255}},
    {{-2.6f, -3.9f}, 1.3f, {170, 90, 230, 255}, {225, 185, 255, 255}},
    {{3.0f, -2.8f}, 0.8f, {250, 120, 200, 255}, {255, 200, 235, 255}},
    {{0.9f, 4.8f}, 0.6f, {70, 220, 230, 255}, {190, 250, 255, 255}},
}};

void AddTexts(engine::Engine& engine) {
  engine::GameObject& canvas = engine.CreateObject("LoadingCanvas");
  // 130 px keeps the bold title on one line of the 1000-unit label.
  AddCanvasLabel(canvas, "TitleShadow", "Bubble Siege", {6, 142}, 130, 0, {30, 40, 110, 200}).bold = true;
  AddCanvasLabel(canvas, "Title", "Bubble Siege", {0, 150}, 130, 1, {255, 255, 255, 255}).bold = true;
  engine::Label& loading = AddCanvasLabel(canvas, "LoadingText", "Loading...", {0, -600}, 60, 1, {190, 210, 255, 255});
  auto& pulse = loading.gameObject().AddComponent<engine::Animator>();
  // The values go in by position, so they depend on the order AnimationState expects. The key must
  // match defaultState below for the pulse to be the state that starts.
  pulse.states["Pulse"] = {0.9f, 1.0f, 0.35f, 1.0f, 1.0f, true, true};
  pulse.defaultState = "Pulse";
}

}  // namespace

void BuildLoadingScene(engine::Engine& engine) {
  engine.CreateObject("Loading").AddComponent<Loading>();
  AddSpaceBackdrop(engine, "Loading", 2.5f);
  AddBackdropBubbles(engine, "Loading", kBubbles);
  AddBackdropShip(engine, "Loading", {0, -1.8f}, 1.0f);
  AddTexts(engine);
  BuildTouchEffect(engine);
}

}  // namespace game
