#include <array>
#include <string>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui/widgets.h"
#include "game/daily/ads_manager.h"
#include "game/online/gpgs_authentication.h"
#include "game/state/dev_options.h"
#include "game/scenes/menu/main_menu_sc.h"
#include "game/scenes/menu/menu_animation.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/level/b_coin_text.h"
#include "game/level/check_enemy_count.h"
#include "game/level/level_text.h"
#include "game/level/money_text.h"
#include "game/level/xp_text.h"
#include "game/progression/ship_skin_shop.h"
#include "game/dev/autopilot.h"
#include "game/scenes/canvas_widgets.h"
#include "game/scenes/menu_pages.h"
#include "game/scenes/scene_builders.h"
#include "game/state/save_manager.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace menu_layout;

// The home screen's page buttons, in the order they are laid out. Adding a page is one row.
struct PageButton {
  const char* button;  // object names: the button, and the page it opens
  const char* page;
  const char* caption;
  void (*build)(engine::Engine&, GameObject&);
};
constexpr std::array kPageButtons{
    PageButton{"LevelsButton", "LevelsPage", "Levels", &BuildLevelsPage},
    PageButton{"UpgradesButton", "UpgradesPage", "Upgrades", &BuildUpgradesPage},
    PageButton{"ShopButton", "ShopPage", "Shop", &BuildShopPage},
    PageButton{"SkinsButton", "SkinsPage", "Skins", &BuildSkinsPage},
    PageButton{"LoginCalendarButton", "LoginCalendarPage", "Login calendar", &BuildLoginCalendarPage},
    PageButton{"QuestsButton", "QuestsPage", "Quests", &BuildQuestsPage},
    PageButton{"CensusButton", "CensusPage", "Census", &BuildCensusPage},
    PageButton{"LeaderboardButton", "LeaderboardPage", "Leaderboard", &BuildLeaderboardPage},
    PageButton{"SettingsButton", "SettingsPage", "Settings", &BuildSettingsPage},
    PageButton{"GameInfoButton", "GameInfoPage", "Game info", &BuildGameInfoPage},
    // Shown or hidden by the how-to-play switch of the settings page.
    PageButton{"HowToPlayButton", "HowToPlayPage", "How to play", &BuildTutorialPage},
    PageButton{"ReplaysButton", "ReplaysPage", "Replays", &BuildReplaysPage},
};

constexpr Vec2 kPageButtonSize{470, 150};
constexpr Color kPageButtonColor{90, 160, 250, 255};

// Two columns under the currency row, with room for two more rows.
constexpr Vec2 PageButtonPosition(std::size_t index) {
  return {index % 2 == 0 ? -250.0f : 250.0f, 380.0f - 200.0f * static_cast<float>(index / 2)};
}

// A page opens over the home screen and grows in; closing shrinks and fades it.
engine::AnimationState OpeningState() {
  engine::AnimationState s;
  s.duration = 0.15f;
  s.fromAlpha = 0;
  s.fromScale = 0.85f;
  return s;
}

// The dimming background, the panel with its title and close button, and the page's contents.
struct PageFrame {
  engine::Handle<GameObject> page, background;
};
PageFrame BuildPageFrame(engine::Engine& engine, const PageButton& row) {
  GameObject& dim = engine.CreateObject(std::string(row.page) + "Background");
  // A button without listeners, so that touches beside the panel do not reach the home screen.
  engine::Button& blocker = dim.AddComponent<engine::Button>();
  blocker.size = {1080, 1920};
  blocker.normalColor = blocker.pressedColor = {0, 0, 0, 150};
  blocker.shape = engine::Shape{.kind = engine::ShapeKind::Box};
  blocker.layer = kBackgroundLayer;

  GameObject& page = engine.CreateObject(row.page);
  page.SetPosition(kPanelCentre);
  engine::Image& panel = page.AddComponent<engine::Image>();
  panel.size = kPanelSize;
  panel.color = kPanelColor;
  panel.shape = {.kind = engine::ShapeKind::RoundedBox, .cornerRadius = 0.05f,
                 .outlineWidth = 0.004f, .outline = {140, 180, 255, 255}};
  panel.layer = kPageLayer;
  auto& animator = page.AddComponent<engine::Animator>();
  animator.states[MenuAnimation::kClosingState] = MenuAnimation::ClosingState();
  animator.states["PageOpening"] = OpeningState();
  animator.defaultState = "PageOpening";
  auto& closing = page.AddComponent<MenuAnimation>();
  closing.pageName = page.GetHandle();
  closing.blackBackground = dim.GetHandle();

  AddCanvasLabel(page, "Title", row.caption, {0, 700}, 72, kPageLayer + 1, {255, 255, 255, 255}).bold = true;
  engine::Button& close = engine::AddButtonObject(page, std::string(row.page) + "Close", "X", {420, 700}, {110, 110},
                                                  {230, 90, 90, 255}, kPageLayer + 1, {255, 255, 255, 255});
  close.hotkey = engine::Key::Escape;  // a game controller's Back too
  Bind(close, closing, &MenuAnimation::ClosingAnimation);
  close.AddListener([] {
    if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->PlayButtonSound();
  });

  row.build(engine, page);
  page.SetActive(false);
  dim.SetActive(false);
  return {page.GetHandle(), dim.GetHandle()};
}

// A caption and the value label a display behaviour writes into.
template <class Display>
void AddStatus(GameObject& home, const std::string& name, const std::string& caption, float x) {
  AddCanvasLabel(home, name + "Caption", caption, {x, 690}, 34, kHomeLayer, kCaptionColor);
  engine::Label& value = AddCanvasLabel(home, name, "", {x, 635}, 46, kHomeLayer, kValueColor);
  value.bold = true;
  value.size = {210, 70};
  value.gameObject().AddComponent<Display>();
}

void BuildSignInIndicator(GameObject& home, MainMenuSc& menu) {
  engine::Label& online = AddCanvasLabel(home, "GPGSOnline", "Signed in", {390, 900}, 32, kHomeLayer, {120, 230, 140, 255});
  engine::Label& offline = AddCanvasLabel(home, "GPGSOffline", "Not signed in", {390, 900}, 32, kHomeLayer, {170, 175, 200, 255});
  online.size = offline.size = {280, 48};
  menu.GPGSOnline = online.gameObject().GetHandle();
  menu.GPGSOffline = offline.gameObject().GetHandle();
}

}  // namespace

// The home screen: the player level, XP and the three currencies, and a button for every page.
void BuildMainScene(engine::Engine& engine) {
  // First, so the save is in the statics before any menu behaviour's first frame reads them.
  engine.CreateObject("SaveManager").AddComponent<SaveManager>();
  // Signs in once per run, after the save has brought the sign-in setting.
  engine.CreateObject("GPGSAuthentication").AddComponent<GPGSAuthentication>();
  BuildSoundObjects(engine);
  BuildAlertBanner(engine);
  BuildTouchEffect(engine);
  engine.CreateObject("AdsManager").AddComponent<AdsManager>().onTripleCensusPaid = [] {
    if (CheckEnemyCount* census = CheckEnemyCount::instance.Get()) census->TurnAlertDotOff();
  };
  GameObject& home = engine.CreateObject("MainMenu");
  MainMenuSc& menu = home.AddComponent<MainMenuSc>();
  const engine::Shape sky{.kind = engine::ShapeKind::Box, .fill = {20, 26, 62, 255}};
  home.AddComponent<engine::Sprite>(sky, Vec2{12, 20}, Color{}, -20);
  AddCanvasLabel(home, "Title", "Bubble Siege", {0, 810}, 110, kHomeLayer, {255, 255, 255, 255}).bold = true;
  BuildSignInIndicator(home, menu);

  // LevelText also runs the level-up rule, so it lives where the menu always shows it.
  AddStatus<LevelText>(home, "PlayerLevel", "Level", -432);
  AddStatus<XpText>(home, "PlayerXp", "XP", -216);
  AddStatus<MoneyText>(home, "PlayerBubbleCoin", "Coins", 0);
  AddStatus<BCoinText>(home, "PlayerBlueGemstone", "Gemstones", 216);
  AddStatus<PlayerHaveStarsSc>(home, "PlayerStars", "Stars", 432);

  // Every button first: a page may refer to one (the settings page to the how-to-play button).
  std::array<engine::Button*, kPageButtons.size()> buttons{};
  for (std::size_t i = 0; i < kPageButtons.size(); ++i)
    buttons[i] = &engine::AddButtonObject(home, kPageButtons[i].button, kPageButtons[i].caption, PageButtonPosition(i),
                                          kPageButtonSize, kPageButtonColor, kHomeLayer + 1, {255, 255, 255, 255});
  for (std::size_t i = 0; i < kPageButtons.size(); ++i) {
    const PageFrame frame = BuildPageFrame(engine, kPageButtons[i]);
    buttons[i]->AddListener([frame] {
      if (GameObject* dim = frame.background.Get()) dim->SetActive(true);
      if (GameObject* page = frame.page.Get()) page->SetActive(true);
      if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->PlayButtonSound();
    });
  }
  if (devOptions.autoplay && devOptions.campaign) engine.CreateObject("Autopilot").AddComponent<Autopilot>();
}

}  // namespace game
