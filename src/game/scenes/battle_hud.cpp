#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"
#include "game/level/button_handler.h"
#include "game/scenes/menu/go_back_main_scene.h"
#include "game/scenes/menu/main_menu_sc.h"
#include "game/level/b_coin_text.h"
#include "game/level/fps.h"
#include "game/level/health_bar.h"
#include "game/level/level_x.h"
#include "game/level/money_score_text.h"
#include "game/level/money_text.h"
#include "game/level/pause_button.h"
#include "game/level/retry_button.h"
#include "game/level/start_level.h"
#include "game/level/tips_make_way.h"
#include "game/level/you_win_bg.h"
#include "game/level/you_win_star_reward.h"
#include "game/level/you_win_time_copy.h"
#include "game/level/you_win_xp.h"
#include "game/player/pl_destroy.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/canvas_widgets.h"
#include "game/scenes/hud_layout.h"
#include "game/scenes/panel_frame.h"
#include "game/scenes/scene_builders.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/save_manager.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::HandleTo;
using engine::Vec2;

// Under the wave banners (20); the win and lose screens use 40 to 42, the alert banner 60.
constexpr int kHudLayer = hud_layout::kDisplayLayer;
// Above the win and lose screens, so that what is added here is drawn over their panels, and below
// the pause overlay.
constexpr int kWinDisplayLayer = 43;
constexpr int kPauseLayer = 50;

// Under the tip line's shade (8) and the displays (10).
constexpr int kShadeLayer = 7;
constexpr Vec2 kFrameCounterAt{-210, -912};  // between the left skill buttons and the projectile tabs
// Solid at the top edge, fading out below the second row.
const engine::Shape kTopShade{.kind = engine::ShapeKind::Box, .fill = {6, 8, 28, 176}, .glow = 0.5f,
                                  .glowColor = {6, 8, 28, 176}};

constexpr Color kCoinColor{255, 215, 90, 255};
constexpr Color kGemColor{120, 200, 255, 255};
constexpr Color kCaptionColor{190, 210, 255, 255};

// Reuses a label the object already has, so a counter built with the field does not end up with
// two.
engine::Label& LabelOn(GameObject& o) {
  if (auto* l = o.GetComponent<engine::Label>()) return *l;
  return o.AddComponent<engine::Label>();
}

// The director shows and hides its score and timer displays; a scene without them gets its own.
GameObject& DirectorDisplay(engine::Engine& engine, LevelX* level, LevelX::Object LevelX::*field, const char* name,
                            Vec2 at, engine::TextAlign align) {
  // field is a pointer to a LevelX member, which lets one function serve both the score and the
  // timer. Without a director, or with an empty handle, a new label is made.
  if (level)
    if (GameObject* o = (level->*field).Get()) return *o;
  GameObject& o = AddHudLabel(engine, name, at, align, kHudLayer);
  // Storing the handle lets the director control the new display like one it was given.
  if (level) level->*field = o.GetHandle();
  return o;
}

engine::Label& HudText(GameObject& parent, const char* name, Vec2 at, float fontSize, Color color,
                       engine::TextAlign align) {
  engine::Label& l = engine::AddLabelObject(parent, name, "", at, fontSize, kHudLayer, color, true);
  // The box height follows the font, so a size of 40 gets a height of 60.
  l.size = {420, fontSize * 1.5f};
  l.align = align;
  return l;
}

void BuildLevelDisplays(engine::Engine& engine, GameObject& hud, LevelX* level) {
  GameObject& score = DirectorDisplay(engine, level, &LevelX::playerMoneyScore, "playerMoneyScore",
                                      hud_layout::kScoreAt, engine::TextAlign::Left);
  GameObject& timer =
      DirectorDisplay(engine, level, &LevelX::timer, "timer", hud_layout::kTimerAt, engine::TextAlign::Right);
  // The counting and paying live on the HUD, which the director never hides: the displays go
  // dark during a boss fight, the clock and the payment must not.
  auto& bg = hud.AddComponent<YouWinBg>();
  bg.timer = timer.GetHandle();
  bg.timeLevelFinishText = HandleTo(LabelOn(timer));
  auto& money = hud.AddComponent<MoneyScoreText>();
  money.moneyScore = score.GetHandle();
  money.moneyScoreText = HandleTo(LabelOn(score));
}

void BuildCurrencies(GameObject& hud) {
  HudText(hud, "MoneyText", {hud_layout::kScoreAt.x, hud_layout::kSecondRowY}, 40, kCoinColor, engine::TextAlign::Left)
      .gameObject()
      .AddComponent<MoneyText>();
  HudText(hud, "BCoinText", {hud_layout::kTimerAt.x, hud_layout::kSecondRowY}, 40, kGemColor, engine::TextAlign::Right)
      .gameObject()
      .AddComponent<BCoinText>();
}

// A see-through shade behind the two top rows, fading out below them: bubbles stay in sight
// under the displays, and the displays stay readable over any bubble.
void BuildTopShade(GameObject& hud) {
  const float height = 960 - hud_layout::kShadeBottomY;
  engine::Image& shade = engine::AddImageObject(hud, "TopShade", {0, 960 - height * 0.5f}, {1200, height},
                                                {255, 255, 255, 255}, kShadeLayer);
  shade.shape = kTopShade;
}

void BuildFrameCounter(GameObject& hud) {
  engine::Label& text = engine::AddLabelObject(hud, "FPS", "", kFrameCounterAt, 36, kHudLayer, {150, 162, 200, 255});
  text.size = {110, 50};
  hud.AddComponent<FPS>()._fpsText = HandleTo(text);
}

void BuildPause(engine::Engine& engine, GameObject& hud) {
  GameObject& overlay = engine.CreateObject("PauseBackground");
  // Taps while paused never reach the field's buttons.
  auto& blocker = overlay.AddComponent<engine::Image>();
  blocker.size = {4000, 1920};
  blocker.color = {0, 0, 0, 150};
  blocker.shape = engine::Shape{.kind = engine::ShapeKind::Box};
  blocker.layer = kPauseLayer;
  blocker.blocksPresses = true;
  AddFramedPanel(overlay, "PausePanel", {0, 110}, {780, 520}, panel_looks::kPage, kPauseLayer + 1, 260);
  engine::AddLabelObject(overlay, "PausedTitle", "PAUSED", {0, 260}, 96, kPauseLayer + 2, {255, 255, 255, 255}, true);

  // A dark glass disc: bubbles that rise under it stay in sight.
  engine::Button& button = engine::AddButtonObject(hud, "PauseButton", "II", hud_layout::kPauseAt, hud_layout::kPauseSize,
                                                   {8, 12, 36, 170}, kHudLayer + 1, {255, 255, 255, 255});
  button.shape = engine::Shape{.kind = engine::ShapeKind::Circle, .outlineWidth = 0.05f, .outline = {190, 215, 255, 255}};
  button.pressedColor = {40, 60, 120, 200};
  // Start pauses, and resumes from the panel (which covers the pause button).
  button.hotkey = engine::Key::PadStart;
  auto& pause = button.gameObject().AddComponent<PauseButton>();
  pause.pauseBackground = overlay.GetHandle();
  button.AddListener([h = HandleTo(pause)] {
    if (PauseButton* p = h.Get()) p->PressButton();
  });
  engine::Button& resume =
      AddGlossyButton(overlay, "ResumeButton", "Resume", {0, 30}, {460, 160}, button_looks::kGo, kPauseLayer + 2);
  resume.hotkey = engine::Key::PadStart;
  resume.AddListener([h = HandleTo(pause)] {
    if (PauseButton* p = h.Get()) p->PressButton();
  });
  overlay.SetActive(false);
}

void BuildBossHealthBar(engine::Engine& engine, LevelX* level) {
  GameObject* canvas = level ? level->gameBossUniversalCanvas.Get() : nullptr;
  if (!canvas) {
    // The director shows this panel for every boss; until then it stays hidden.
    canvas = &engine.CreateObject("gameBossUniversalCanvas");
    canvas->SetActive(false);
    if (level) level->gameBossUniversalCanvas = canvas->GetHandle();
  }
  // High above the boss's top patrol corner, and see-through where it still crosses a boss.
  engine::Slider& slider = engine::AddSliderObject(*canvas, "BossHealthBar", hud_layout::kBossBarAt,
                                                   hud_layout::kBossBarSize, {235, 60, 80, 210}, kHudLayer);
  slider.backgroundColor = {20, 16, 40, 150};
  auto& health = slider.gameObject().AddComponent<HealthBar>();
  health.slider = HandleTo(slider);
  health.fill = HandleTo(*slider.fill);
  if (GameObject* tips = engine.Find("GameTips")) tips->AddComponent<TipsMakeWay>().bossPanel = canvas->GetHandle();
}

engine::Label& WinLine(GameObject& win, const char* name, const char* caption, float y) {
  engine::AddLabelObject(win, std::string(name) + "Caption", caption, {-190, y}, 52, kWinDisplayLayer, kCaptionColor);
  engine::Label& value = engine::AddLabelObject(win, name, "", {170, y}, 60, kWinDisplayLayer, kCoinColor, true);
  value.size = {400, 90};
  return value;
}

void BuildWinDisplays(GameObject& hud, GameObject& win) {
  auto& stars = hud.AddComponent<YouWinStarReward>();
  engine::Handle<GameObject>* slots[] = {&stars.star1, &stars.star2, &stars.star3};
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{-190.0f + 190.0f * static_cast<float>(i), 240};
    const engine::Shape star{.kind = engine::ShapeKind::Star, .sides = 5, .innerRatio = 0.45f};
    engine::AddImageObject(win, "StarSlot", at, {150, 150}, {70, 75, 110, 255}, kWinDisplayLayer).shape = star;
    engine::Image& earned =
        engine::AddImageObject(win, "Star" + std::to_string(i + 1), at, {150, 150}, kCoinColor, kWinDisplayLayer + 1);
    earned.shape = star;
    earned.gameObject().SetActive(false);
    *slots[i] = earned.gameObject().GetHandle();
  }
  win.AddComponent<MoneyScoreTextCopy>().moneyScoreText = HandleTo(WinLine(win, "ScoreCopy", "Score", 90));
  win.AddComponent<YouWinXp>().xpWinText = HandleTo(WinLine(win, "XpWinText", "XP", 0));
  win.AddComponent<YouWinTimeCopy>().timeLevelFinishTextCopy = HandleTo(WinLine(win, "TimeCopy", "Time", -90));

  engine::Button& back =
      AddGlossyButton(win, "BackButton", "Menu", {-215, -440}, {400, 130}, button_looks::kNavigate, kWinDisplayLayer);
  back.hotkey = engine::Key::Escape;
  auto& goBack = back.gameObject().AddComponent<GoBackMainScene>();
  back.AddListener([h = HandleTo(goBack)] {
    if (GoBackMainScene* g = h.Get()) g->GoBack();
  });

  // The next slot, as the way through the menu and its level button would start it: the save the
  // way back asks for, what the menu settles when it opens, then the press. After slot 8 the menu
  // begins a new cycle.
  if (LevelFinishTrueFalse.levelNumber < 1 || LevelFinishTrueFalse.levelNumber > 7) return;
  engine::Button& next =
      AddGlossyButton(win, "NextLevelButton", "Next", {215, -440}, {400, 130}, button_looks::kGo, kWinDisplayLayer);
  auto& start = next.gameObject().AddComponent<StartLevel>();
  next.AddListener([h = HandleTo(start)] {
    StartLevel* s = h.Get();
    if (!s) return;
    SaveManager::saveAfterAction = true;
    MainMenuSc::SettleProgressAsTheMenuDoes();
    const int slot = LevelFinishTrueFalse.levelNumber + 1;
    if (slot > 8 || !LevelPassedFlag(slot - 1)) return;
    ButtonHandler::ChooseLevel(slot);
    s->PlayGameLevel(slot);
  });
}

void BuildRetry(PlDestroy& ship) {
  GameObject* lose = ship.youLoseScene.Get();
  if (!lose) return;
  engine::Button& retry =
      AddGlossyButton(*lose, "RetryButton", "Retry", {0, -250}, {460, 150}, button_looks::kGo, kWinDisplayLayer);
  auto& r = retry.gameObject().AddComponent<RetryButton>();
  retry.AddListener([h = HandleTo(r)] {
    if (RetryButton* b = h.Get()) b->RetryB();
  });
}

}  // namespace

void BuildBattleHud(engine::Engine& engine) {
  engine.CreateObject("SaveManager").AddComponent<SaveManager>();
  LevelX* level = engine.FindComponent<LevelX>();
  GameObject& hud = engine.CreateObject("BattleHud");
  BuildLevelDisplays(engine, hud, level);
  BuildTopShade(hud);
  BuildCurrencies(hud);
  BuildFrameCounter(hud);
  BuildPause(engine, hud);
  BuildBossHealthBar(engine, level);
  if (GameObject* win = level ? level->youWinScene.Get() : nullptr) BuildWinDisplays(hud, *win);
  if (PlDestroy* ship = engine.FindComponent<PlDestroy>()) BuildRetry(*ship);
}

}  // namespace game
