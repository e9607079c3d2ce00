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
#include "game/level/you_win_bg.h"
#include "game/level/you_win_star_reward.h"
#include "game/level/you_win_time_copy.h"
#include "game/level/you_win_xp.h"
#include "game/player/pl_destroy.h"
#include "game/scenes/canvas_widgets.h"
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
constexpr int kHudLayer = 10;
constexpr int kWinDisplayLayer = 43;
constexpr int kPauseLayer = 50;

constexpr Color kCoinColor{255, 215, 90, 255};
constexpr Color kGemColor{120, 200, 255, 255};
constexpr Color kCaptionColor{190, 210, 255, 255};

engine::Label& LabelOn(GameObject& o) {
  if (auto* l = o.GetComponent<engine::Label>()) return *l;
  return o.AddComponent<engine::Label>();
}

// The director shows and hides its score and timer displays; a scene without them gets its own.
GameObject& DirectorDisplay(engine::Engine& engine, LevelX* level, LevelX::Object LevelX::*field, const char* name,
                            Vec2 at, engine::TextAlign align) {
  if (level)
    if (GameObject* o = (level->*field).Get()) return *o;
  GameObject& o = AddHudLabel(engine, name, at, align, kHudLayer);
  if (level) level->*field = o.GetHandle();
  return o;
}

engine::Label& HudText(GameObject& parent, const char* name, Vec2 at, float fontSize, Color color,
                       engine::TextAlign align) {
  engine::Label& l = engine::AddLabelObject(parent, name, "", at, fontSize, kHudLayer, color, true);
  l.size = {420, fontSize * 1.5f};
  l.align = align;
  return l;
}

void BuildLevelDisplays(engine::Engine& engine, GameObject& hud, LevelX* level) {
  GameObject& score = DirectorDisplay(engine, level, &LevelX::playerMoneyScore, "playerMoneyScore", {-300, 880},
                                      engine::TextAlign::Left);
  GameObject& timer = DirectorDisplay(engine, level, &LevelX::timer, "timer", {300, 880}, engine::TextAlign::Right);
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
  HudText(hud, "MoneyText", {-300, 805}, 40, kCoinColor, engine::TextAlign::Left)
      .gameObject()
      .AddComponent<MoneyText>();
  HudText(hud, "BCoinText", {300, 805}, 40, kGemColor, engine::TextAlign::Right).gameObject().AddComponent<BCoinText>();
}

void BuildFrameCounter(GameObject& hud) {
  engine::Label& text = engine::AddLabelObject(hud, "FPS", "", {-470, -930}, 28, kHudLayer, {160, 170, 200, 160});
  text.size = {120, 40};
  hud.AddComponent<FPS>()._fpsText = HandleTo(text);
}

void BuildPause(engine::Engine& engine, GameObject& hud) {
  GameObject& overlay = engine.CreateObject("PauseBackground");
  // Taps while paused never reach the field's buttons.
  auto& blocker = overlay.AddComponent<engine::Image>();
  blocker.size = {4000, 1920};
  blocker.color = {0, 0, 0, 160};
  blocker.shape = engine::Shape{.kind = engine::ShapeKind::Box};
  blocker.layer = kPauseLayer;
  blocker.blocksPresses = true;
  engine::AddLabelObject(overlay, "PausedTitle", "PAUSED", {0, 220}, 120, kPauseLayer + 1, {255, 255, 255, 255}, true);

  engine::Button& button =
      engine::AddButtonObject(hud, "PauseButton", "II", {0, 880}, {130, 110}, {90, 160, 250, 230}, kHudLayer + 1);
  // Start pauses, and resumes from the panel (which covers the pause button).
  button.hotkey = engine::Key::PadStart;
  auto& pause = button.gameObject().AddComponent<PauseButton>();
  pause.pauseBackground = overlay.GetHandle();
  button.AddListener([h = HandleTo(pause)] {
    if (PauseButton* p = h.Get()) p->PressButton();
  });
  engine::Button& resume = engine::AddButtonObject(overlay, "ResumeButton", "Resume", {0, -20}, {420, 150},
                                                   {90, 200, 120, 255}, kPauseLayer + 1);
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
  engine::Slider& slider = engine::AddSliderObject(*canvas, "BossHealthBar", {0, 730}, {820, 46}, {235, 60, 80, 255},
                                                   kHudLayer);
  auto& health = slider.gameObject().AddComponent<HealthBar>();
  health.slider = HandleTo(slider);
  health.fill = HandleTo(*slider.fill);
}

engine::Label& WinLine(GameObject& win, const char* name, const char* caption, float y) {
  engine::AddLabelObject(win, std::string(name) + "Caption", caption, {-190, y}, 52, kWinDisplayLayer, kCaptionColor);
  engine::Label& value = engine::AddLabelObject(win, name, "", {170, y}, 60, kWinDisplayLayer, kCoinColor, true);
  value.size = {420, 90};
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

  engine::Button& back = engine::AddButtonObject(win, "BackButton", "Menu", {-215, -440}, {400, 130},
                                                 {90, 160, 250, 255}, kWinDisplayLayer);
  back.hotkey = engine::Key::Escape;
  auto& goBack = back.gameObject().AddComponent<GoBackMainScene>();
  back.AddListener([h = HandleTo(goBack)] {
    if (GoBackMainScene* g = h.Get()) g->GoBack();
  });

  // The next slot, as the way through the menu and its level button would start it: the save the
  // way back asks for, what the menu settles when it opens, then the press. After slot 8 the menu
  // begins a new cycle.
  if (LevelFinishTrueFalse.levelNumber < 1 || LevelFinishTrueFalse.levelNumber > 7) return;
  engine::Button& next = engine::AddButtonObject(win, "NextLevelButton", "Next", {215, -440}, {400, 130},
                                                 {90, 200, 120, 255}, kWinDisplayLayer);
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
  engine::Button& retry = engine::AddButtonObject(*lose, "RetryButton", "Retry", {0, -240}, {420, 150},
                                                  {90, 200, 120, 255}, kWinDisplayLayer);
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
  BuildCurrencies(hud);
  BuildFrameCounter(hud);
  BuildPause(engine, hud);
  BuildBossHealthBar(engine, level);
  if (GameObject* win = level ? level->youWinScene.Get() : nullptr) BuildWinDisplays(hud, *win);
  if (PlDestroy* ship = engine.FindComponent<PlDestroy>()) BuildRetry(*ship);
}

}  // namespace game
