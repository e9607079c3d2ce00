#include <cstdio>
#include <string>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"
#include "game/player/bottom_skill_buttons_animation.h"
#include "game/scenes/hud_layout.h"
#include "game/scenes/scene_builders.h"
#include "game/state/player_stats.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr int kBarLayer = 20;
constexpr Vec2 kPanelAt{0, hud_layout::kTipY};  // where the tips label stands
constexpr const char* kOpening = "opening";
constexpr const char* kClosing = "closing";

// Fades and grows in whenever it is shown, fades and shrinks out on its closing state.
engine::Animator& OpenCloseAnimator(GameObject& o) {
  auto& anim = o.AddComponent<engine::Animator>();
  anim.states[kOpening] = {.duration = 0.3f, .fromAlpha = 0, .toAlpha = 1, .fromScale = 0.85f, .toScale = 1};
  // Starts from the alpha and scale at which opening ends, so a fully open panel closes without a
  // jump.
  anim.states[kClosing] = {.duration = 0.3f, .fromAlpha = 1, .toAlpha = 0, .fromScale = 1, .toScale = 0.85f};
  anim.defaultState = kOpening;
  return anim;
}

// One decimal, so 7.25 seconds or 7 seconds take the same form, such as "7.0 s" for the latter;
// std::to_string would print six decimals.
std::string Seconds(float s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(s));
  return text;
}

// One projectile's texts and colour, plus pointers to the BottomSkillButtonsAnimation members that
// belong to it. A new row must name its own members, or it would overwrite the handles of another.
struct PanelRow {
  const char* panelName;
  const char* tabName;
  Color color;
  const char* title;
  std::string line;
  engine::Handle<GameObject> BottomSkillButtonsAnimation::*panel;
  engine::Handle<engine::Animator> BottomSkillButtonsAnimation::*animator;
  std::string BottomSkillButtonsAnimation::*closing;
  void (BottomSkillButtonsAnimation::*press)();
};

GameObject& Panel(GameObject& root, const PanelRow& row) {
  GameObject& panel = root.AddChild(row.panelName);
  panel.SetLocalPosition(kPanelAt);
  engine::Image& bg = engine::AddImageObject(panel, "Background", {0, 0}, {960, 150}, {20, 25, 60, 255}, kBarLayer);
  bg.shape = engine::Shape{.kind = engine::ShapeKind::RoundedBox};
  // See-through, since the panel stands where the ship flies; the shape carries it because the
  // animator sets the image's own alpha.
  bg.shape.fill.a = 110;
  bg.shape.outlineWidth = 0.01f;
  bg.shape.outline = row.color;
  engine::AddLabelObject(panel, "Title", row.title, {0, 32}, 44, kBarLayer + 1, row.color, true).size = {900, 60};
  engine::AddLabelObject(panel, "Line", row.line, {0, -30}, 36, kBarLayer + 1, {220, 230, 255, 255}).size = {900, 50};
  return panel;
}

}  // namespace

void BuildProjectilePanels(engine::Engine& engine) {
  GameObject& root = engine.CreateObject("BottomSkillButtons");
  auto& bar = root.AddComponent<BottomSkillButtonsAnimation>();
  if (GameObject* tips = engine.Find("GameTips")) {
    bar.gameTips = tips->GetHandle();
    bar.gameTipsAnim = GameObject::HandleOf(&OpenCloseAnimator(*tips));
    bar.closingAnimationGameTips = kClosing;
  }
  const PanelRow rows[] = {
      {"RedPrPanel", "RedPrTab", {255, 110, 100, 255}, "Red projectile",
       "Double damage for " + Seconds(PlayerStats.playerRedAttSec), &BottomSkillButtonsAnimation::redPrButton,
       &BottomSkillButtonsAnimation::redPrAnimator, &BottomSkillButtonsAnimation::closingAnimationRed,
       &BottomSkillButtonsAnimation::RedPrOpenClose},
      {"BluePrPanel", "BluePrTab", {120, 190, 255, 255}, "Blue projectile",
       "Damage " + std::to_string(PlayerStats.playerBlueAttMin) + " to " +
           std::to_string(PlayerStats.playerBlueAttMax - 1) + " a hit",
       &BottomSkillButtonsAnimation::bluePrButton, &BottomSkillButtonsAnimation::bluePrAnimator,
       &BottomSkillButtonsAnimation::closingAnimationBlue, &BottomSkillButtonsAnimation::BluePrOpenClose},
      {"GreenPrPanel", "GreenPrTab", {140, 240, 120, 255}, "Green projectile",
       "Poison clouds for " + Seconds(PlayerStats.playerGreenAttSec), &BottomSkillButtonsAnimation::greenPrButton,
       &BottomSkillButtonsAnimation::greenPrAnimator, &BottomSkillButtonsAnimation::closingAnimationGreen,
       &BottomSkillButtonsAnimation::GreenPrOpenClose},
  };
  float x = hud_layout::kFirstProjectileTabX;
  for (const PanelRow& row : rows) {
    GameObject& panel = Panel(root, row);
    bar.*row.panel = panel.GetHandle();
    bar.*row.animator = GameObject::HandleOf(&OpenCloseAnimator(panel));
    bar.*row.closing = kClosing;
    panel.SetActive(false);

    engine::Button& tab =
        engine::AddButtonObject(root, row.tabName, "", {x, hud_layout::kProjectileTabY}, hud_layout::kProjectileTabSize,
                                {30, 35, 70, 230}, kBarLayer);
    tab.shape.outlineWidth = 0.04f;
    tab.shape.outline = row.color;
    engine::Image& shot = engine::AddImageObject(tab.gameObject(), "icon", {0, 0}, {18, 44}, row.color, kBarLayer + 1);
    shot.shape = engine::Shape{.kind = engine::ShapeKind::Capsule};
    tab.AddListener([h = GameObject::HandleOf(&bar), press = row.press] {
      if (BottomSkillButtonsAnimation* b = h.Get()) (b->*press)();
    });
    x += hud_layout::kProjectileTabStep;
  }
}

}  // namespace game
