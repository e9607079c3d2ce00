#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "engine/ui/widgets.h"
#include "game/daily/ads_manager.h"
#include "game/enemies/bubble_templates.h"
#include "game/bosses/boss_scene_points.h"
#include "game/bosses/boss_table.h"
#include "game/level/level_x.h"
#include "game/state/field_layout.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/hud_layout.h"
#include "game/scenes/panel_frame.h"
#include "game/scenes/scene_builders.h"
#include "game/state/tags.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr float kEdgeThickness = 2.0f;
constexpr float kEdgeLength = 60.0f;  // the side edges reach far past the screen

// Banners and overlays are drawn above the field's own widgets.
constexpr int kBannerLayer = 20;
constexpr int kWinLayer = 40;
// Over the upper field, under the HUD rows.
constexpr float kBattleBannerY = 480;

// Makes an invisible box collider; the tag is what sets one edge apart from another, so each
// caller passes its own.
GameObject& Edge(engine::Engine& engine, const char* name, std::string_view tag, Vec2 centre, Vec2 size) {
  GameObject& o = engine.CreateObject(name);
  o.tag = std::string(tag);
  o.SetPosition(centre);
  o.AddComponent<engine::Collider>(engine::ColliderShape::Box, size);
  return o;
}

}  // namespace

void BuildFieldEdges(engine::Engine& engine) {
  // Each centre lies half a thickness outside its limit, so the inner face falls exactly on it.
  // The left edge is centred at -w - 1 with a thickness of 2, and its face is at -w.
  const float w = field::kHalfWidth, t = kEdgeThickness;
  // Bubbles turn at the top of the screen and are pushed back at its sides; they fall out of
  // sight before they return to the spawn line. The top edge is as wide as the bottom one, so a
  // bubble split off beyond a side edge still turns down and comes back instead of rising forever.
  Edge(engine, "TopEdge", tags::kTopEnemyVelocityDown, {0, field::kTopEdgeY + t / 2}, {field::kBottomEdgeWidth, t});
  Edge(engine, "LeftEdge", tags::kLeftEnemyColPushRight, {-w - t / 2, 0}, {t, kEdgeLength});
  Edge(engine, "RightEdge", tags::kRightEnemyColPushLeft, {w + t / 2, 0}, {t, kEdgeLength});
  Edge(engine, "BottomEdge", tags::kBottomEnemyTeleportUp, {0, field::kBottomEdgeY - t / 2},
       {field::kBottomEdgeWidth, t});
  // A separate collider with its own height and tag, so the limit for projectiles can differ from
  // the one where bubbles turn.
  Edge(engine, "TopProjectileCollider", tags::kTopProjectileCollider, {0, field::kTopProjectileY + t / 2},
       {field::kBottomEdgeWidth, t});
}

// A deep-space backdrop with a fixed star pattern (its own generator: the scene must not use
// up the game's random draws).
void BuildBackdrop(engine::Engine& engine) {
  GameObject& bg = engine.CreateObject("Backdrop");
  const engine::Shape sky{.kind = engine::ShapeKind::Box,
                          .fill = {10, 12, 34, 255}, .radialGradient = true, .centerColor = {34, 30, 78, 255}};
  bg.AddComponent<engine::Sprite>(sky, Vec2{4 * field::kHalfWidth, 2.2f * field::kHalfHeight},
                                  Color{255, 255, 255, 255}, -100);
  std::uint32_t seed = 0x5eed1234u;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 70; ++i) {
    GameObject& star = bg.AddChild("Star");
    star.SetPosition({(next() * 2 - 1) * field::kHalfWidth * 1.6f, (next() * 2 - 1) * field::kHalfHeight});
    const auto shade = static_cast<std::uint8_t>(150 + next() * 105);
    const engine::Shape dot{.kind = engine::ShapeKind::Circle, .fill = {shade, shade, 255, 255},
                            .glow = 0.6f, .glowColor = {160, 180, 255, 60}};
    const float d = 0.04f + next() * 0.08f;
    star.AddComponent<engine::Sprite>(dot, Vec2{d, d}, Color{255, 255, 255, 255}, -99);
  }
}

namespace {

// Returns a handle to a banner that is already inactive; the director's field is how it is reached
// later.
engine::Handle<GameObject> Banner(engine::Engine& engine, const char* name, const char* text, Color color) {
  GameObject& o = engine.CreateObject(name);
  o.SetPosition({0, 250});
  engine::Label& l = o.AddComponent<engine::Label>(text);
  l.size = {1000, 160};
  l.fontSize = 110;
  l.bold = true;
  l.color = color;
  l.layer = kBannerLayer;
  o.SetActive(false);
  return o.GetHandle();
}

engine::Handle<GameObject> EdgeAlert(engine::Engine& engine, const char* name, Vec2 centre, Vec2 size) {
  GameObject& o = engine.CreateObject(name);
  o.SetPosition(centre);
  engine::Image& img = o.AddComponent<engine::Image>();
  img.shape = engine::Shape{.kind = engine::ShapeKind::Box, .glow = 0.5f, .glowColor = {255, 30, 30, 120}};
  img.color = {235, 30, 40, 170};
  img.size = size;
  img.layer = kBannerLayer;
  o.SetActive(false);
  return o.GetHandle();
}

engine::Handle<GameObject> HudLabel(engine::Engine& engine, const char* name, const char* text, Vec2 centre,
                                    engine::TextAlign align) {
  GameObject& o = engine.CreateObject(name);
  o.SetPosition(centre);
  engine::Label& l = o.AddComponent<engine::Label>(text);
  l.size = {420, 90};
  l.fontSize = 60;
  l.bold = true;
  l.align = align;
  l.layer = hud_layout::kDisplayLayer;
  return o.GetHandle();
}

engine::Button& WinButton(GameObject& parent, const char* name, const char* text, Vec2 at, const ButtonLook& look) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(at);
  engine::Button& b = o.AddComponent<engine::Button>();
  b.size = {460, 150};
  b.normalColor = look.fill;
  b.layer = kWinLayer + 1;
  MakeGlossy(b);
  GameObject& caption = o.AddChild(std::string(name) + "Text");
  engine::Label& l = caption.AddComponent<engine::Label>(text);
  l.size = {400, 130};
  l.fontSize = 60;
  l.bold = true;
  l.color = look.caption;
  l.layer = kWinLayer + 2;
  return b;
}

void BuildWinScreen(engine::Engine& engine, LevelX& level) {
  GameObject& win = engine.CreateObject("youWinScene");
  engine::Image& panel = win.AddComponent<engine::Image>();
  panel.size = {900, 1100};
  panel.layer = kWinLayer;
  FramePanel(panel, panel_looks::kReward, 400);
  GameObject& title = win.AddChild("YouWinTitle");
  title.SetLocalPosition({0, 400});
  engine::Label& t = title.AddComponent<engine::Label>("YOU WIN!");
  t.size = {800, 160};
  t.fontSize = 120;
  t.bold = true;
  t.color = {255, 220, 90, 255};
  t.layer = kWinLayer + 1;
  WinButton(win, "x2AdButton", "x2 Reward", {0, -280}, button_looks::kGold).AddListener([] {
    if (AdsManager* ads = AdsManager::instance.Get()) ads->ShowRewardedVideo3();
  });
  engine::Button& grey = WinButton(win, "x2AdButtonGrey", "x2 Reward", {0, -280}, button_looks::kGrey);
  grey.interactable = false;
  level.youWinScene = win.GetHandle();
  level.x2AdButton = win.FindChild("x2AdButton")->GetHandle();
  level.x2AdButtonGrey = win.FindChild("x2AdButtonGrey")->GetHandle();
  win.SetActive(false);
}

void BuildBossLocators(engine::Engine& engine) {
  // Each name is kept beside its point, so one loop can create all four objects.
  const std::array<std::pair<std::string_view, field::Point>, 4> locators{{
      {names::kGameBossBottomLocator, field::kGameBossBottomLocator},
      {names::kGameBossLeftLocator, field::kGameBossLeftLocator},
      {names::kGameBossTopLocator, field::kGameBossTopLocator},
      {names::kGameBossRightLocator, field::kGameBossRightLocator},
  }};
  for (const auto& [name, at] : locators) engine.CreateObject(std::string(name)).SetPosition({at.x, at.y, 0});
  BuildBossScenePoints(engine);
}

void BuildLevelDirector(engine::Engine& engine) {
  BuildBossLocators(engine);
  GameObject& marker = engine.CreateObject("spawnPos1");
  marker.SetPosition({0, field::kSpawnLineY});
  const engine::Handle<GameObject> spawnPos1 = marker.GetHandle();

  GameObject& director = engine.CreateObject("LevelX");
  LevelX& level = director.AddComponent<LevelX>();
  level.spawnPos1 = spawnPos1;
  for (int c = 0; c < kBubbleColourCount; ++c)
    level.EnemyArray(c) = {BubbleTemplate(static_cast<BubbleColour>(c), kBubbleLargest, spawnPos1)};
  level.gameBossArray = GameBossTable();

  level.firstWaveText = Banner(engine, "firstWaveText", "FIRST WAVE", {120, 220, 255, 255});
  level.secondWaveText = Banner(engine, "secondWaveText", "SECOND WAVE", {150, 255, 160, 255});
  level.thirdWaveText = Banner(engine, "thirdWaveText", "THIRD WAVE", {255, 170, 90, 255});
  level.gameBossText = Banner(engine, "gameBossText", "GAME BOSS", {255, 80, 80, 255});
  level.goldWaveText = Banner(engine, "goldWaveText", "GOLD WAVE", {255, 215, 60, 255});

  constexpr float kBar = 36;
  level.topAlert = EdgeAlert(engine, "topAlert", {0, 960 - kBar / 2}, {1080, kBar});
  level.bottomAlert = EdgeAlert(engine, "bottomAlert", {0, -960 + kBar / 2}, {1080, kBar});
  level.leftAlert = EdgeAlert(engine, "leftAlert", {-540 + kBar / 2, 0}, {kBar, 1920});
  level.rightAlert = EdgeAlert(engine, "rightAlert", {540 - kBar / 2, 0}, {kBar, 1920});

  level.playerMoneyScore = HudLabel(engine, "playerMoneyScore", "0", hud_layout::kScoreAt, engine::TextAlign::Left);
  level.timer = HudLabel(engine, "timer", "0/100", hud_layout::kTimerAt, engine::TextAlign::Right);
  BuildWinScreen(engine, level);
}

}  // namespace

void BuildPlayField(engine::Engine& engine) {
  engine.camera.orthographicSize = field::kCameraSize;
  BuildBackdrop(engine);
  BuildFieldEdges(engine);
}

void BuildBattleField(engine::Engine& engine) {
  BuildPlayField(engine);
  BuildSoundObjects(engine);
  BuildLevelDirector(engine);
  BuildAlertBanner(engine, kBattleBannerY);
  BuildTipsLabel(engine, {0, hud_layout::kTipY});
}

}  // namespace game
