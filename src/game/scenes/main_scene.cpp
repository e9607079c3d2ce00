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
#include "game/feedback/doubled_reward_notice.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/level/b_coin_text.h"
#include "game/level/check_enemy_count.h"
#include "game/level/level_text.h"
#include "game/level/money_text.h"
#include "game/level/xp_text.h"
#include "game/progression/ship_skin_shop.h"
#include "game/dev/autopilot.h"
#include "game/scenes/button_looks.h"
#include "game/scenes/canvas_widgets.h"
#include "game/scenes/home_icons.h"
#include "game/scenes/menu/levels_highlight.h"
#include "game/scenes/menu_pages.h"
#include "game/scenes/panel_frame.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/space_backdrop.h"
#include "game/state/save_manager.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace menu_layout;

// The home screen's page buttons, in the order they are laid out: Levels on its own row, the
// others two to a row under it. Adding a page is one row.
struct PageButton {
  const char* button;  // object names: the button, and the page it opens
  const char* page;
  const char* caption;
  void (*build)(engine::Engine&, GameObject&);
  HomeIcon icon;
};
constexpr std::array kPageButtons{
    PageButton{"LevelsButton", "LevelsPage", "Levels", &BuildLevelsPage,
               {{232, 84, 40, 255}, {255, 170, 110, 255}, Glyph::Play}},
    PageButton{"UpgradesButton", "UpgradesPage", "Upgrades", &BuildUpgradesPage,
               {{52, 176, 96, 255}, {150, 240, 170, 255}, Glyph::Arrow}},
    PageButton{"ShopButton", "ShopPage", "Shop", &BuildShopPage, {{226, 160, 30, 255}, {255, 226, 140, 255}, Glyph::Coin}},
    PageButton{"SkinsButton", "SkinsPage", "Skins", &BuildSkinsPage, {{60, 120, 240, 255}, {160, 200, 255, 255}, Glyph::Ship}},
    PageButton{"LoginCalendarButton", "LoginCalendarPage", "Login calendar", &BuildLoginCalendarPage,
               {{222, 60, 84, 255}, {255, 160, 170, 255}, Glyph::Calendar}},
    PageButton{"QuestsButton", "QuestsPage", "Quests", &BuildQuestsPage,
               {{150, 80, 220, 255}, {215, 180, 255, 255}, Glyph::Star}},
    PageButton{"CensusButton", "CensusPage", "Census", &BuildCensusPage,
               {{30, 170, 190, 255}, {150, 240, 250, 255}, Glyph::Bubbles}},
    PageButton{"LeaderboardButton", "LeaderboardPage", "Leaderboard", &BuildLeaderboardPage,
               {{236, 130, 30, 255}, {255, 200, 130, 255}, Glyph::Podium}},
    PageButton{"SettingsButton", "SettingsPage", "Settings", &BuildSettingsPage,
               {{100, 116, 160, 255}, {190, 200, 230, 255}, Glyph::Gear}},
    PageButton{"GameInfoButton", "GameInfoPage", "Game info", &BuildGameInfoPage,
               {{30, 160, 140, 255}, {150, 240, 220, 255}, Glyph::Info}},
    PageButton{"ReplaysButton", "ReplaysPage", "Replays", &BuildReplaysPage,
               {{110, 90, 230, 255}, {200, 190, 255, 255}, Glyph::Replay}},
    // Shown or hidden by the how-to-play switch of the settings page; last, so hiding it leaves
    // no gap among the others.
    PageButton{"HowToPlayButton", "HowToPlayPage", "How to play", &BuildTutorialPage,
               {{226, 90, 170, 255}, {255, 180, 225, 255}, Glyph::Tap}},
};

constexpr Vec2 kLevelsButtonAt{0, 410};
constexpr Vec2 kLevelsButtonSize{1000, 200};
constexpr Vec2 kPageButtonSize{490, 128};
constexpr ButtonLook kPageButtonLook{.fill = {36, 62, 150, 255}, .caption = button_looks::kWhiteText};

// Levels first and widest; the rest in two columns under it, a last one alone in the middle.
constexpr Vec2 PageButtonPosition(std::size_t index) {
  if (index == 0) return kLevelsButtonAt;
  const std::size_t i = index - 1;
  const bool alone = index + 1 == kPageButtons.size() && i % 2 == 0;
  return {alone ? 0.0f : i % 2 == 0 ? -255.0f : 255.0f, 214.0f - 148.0f * static_cast<float>(i / 2)};
}

// Bubbles around the title and under the buttons, clear of every label.
constexpr std::array<BackdropBubble, 8> kHomeBubbles{{
    {{-4.6f, 6.3f}, 1.1f, {235, 70, 90, 255}, {255, 170, 180, 255}},
    {{4.75f, 6.9f}, 0.8f, {70, 200, 110, 255}, {180, 255, 200, 255}},
    {{4.5f, 5.55f}, 0.45f, {70, 220, 230, 255}, {190, 250, 255, 255}},
    {{-4.2f, -7.2f}, 1.5f, {80, 140, 250, 255}, {180, 215, 255, 255}},
    {{4.1f, -6.9f}, 1.1f, {170, 90, 230, 255}, {225, 185, 255, 255}},
    {{-2.5f, -8.6f}, 0.7f, {250, 190, 60, 255}, {255, 240, 170, 255}},
    {{2.6f, -8.8f}, 0.6f, {250, 120, 200, 255}, {255, 200, 235, 255}},
    {{-5.1f, -5.5f}, 0.5f, {250, 120, 200, 255}, {255, 200, 235, 255}},
}};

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
  panel.layer = kPageLayer;
  FramePanel(panel, panel_looks::kPage, kPageTitleY);
  auto& animator = page.AddComponent<engine::Animator>();
  animator.states[MenuAnimation::kClosingState] = MenuAnimation::ClosingState();
  animator.states["PageOpening"] = OpeningState();
  animator.defaultState = "PageOpening";
  auto& closing = page.AddComponent<MenuAnimation>();
  closing.pageName = page.GetHandle();
  closing.blackBackground = dim.GetHandle();

  AddCanvasLabel(page, "Title", row.caption, {0, kPageTitleY}, 72, kPageLayer + 1, {255, 255, 255, 255}).bold = true;
  engine::Button& close = AddGlossyButton(page, std::string(row.page) + "Close", "X", {420, kPageTitleY}, {110, 110},
                                          button_looks::kClose, kPageLayer + 1);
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

// The row of the player's level, XP and currencies along the top, on a panel of its own.
constexpr float kStatusCaptionY = 892;
constexpr float kStatusValueY = 838;

// A caption and the value label a display behaviour writes into, `width` wide around `x`.
template <class Display>
void AddStatus(GameObject& home, const std::string& name, const std::string& caption, float x, float width) {
  AddCanvasLabel(home, name + "Caption", caption, {x, kStatusCaptionY}, 36, kHomeLayer + 1, kCaptionColor).size = {width, 50};
  engine::Label& value = AddCanvasLabel(home, name, "", {x, kStatusValueY}, 46, kHomeLayer + 1, kValueColor);
  value.bold = true;
  value.size = {width, 64};
  value.gameObject().AddComponent<Display>();
}

void BuildStatusRow(GameObject& home) {
  engine::Image& strip = engine::AddImageObject(home, "StatusPanel", {0, 866}, {1056, 164}, {255, 255, 255, 255}, kHomeLayer);
  FramePanel(strip, panel_looks::kPage, 0);
  // LevelText also runs the level-up rule, so it lives where the menu always shows it.
  AddStatus<LevelText>(home, "PlayerLevel", "Level", -440, 140);
  AddStatus<XpText>(home, "PlayerXp", "XP", -222, 290);
  AddStatus<MoneyText>(home, "PlayerBubbleCoin", "Coins", 30, 200);
  AddStatus<BCoinText>(home, "PlayerBlueGemstone", "Gemstones", 245, 210);
  AddStatus<PlayerHaveStarsSc>(home, "PlayerStars", "Stars", 430, 150);
}

void BuildSignInIndicator(GameObject& home, MainMenuSc& menu) {
  engine::Label& online = AddCanvasLabel(home, "GPGSOnline", "Signed in", {0, -912}, 36, kHomeLayer, {130, 236, 150, 255});
  engine::Label& offline =
      AddCanvasLabel(home, "GPGSOffline", "Not signed in", {0, -912}, 36, kHomeLayer, {184, 190, 214, 255});
  online.size = offline.size = {400, 54};
  menu.GPGSOnline = online.gameObject().GetHandle();
  menu.GPGSOffline = offline.gameObject().GetHandle();
}

// A page button: a glossy face, its icon on the left and its caption beside it; Levels is larger.
engine::Button& AddPageButton(GameObject& home, const PageButton& row, std::size_t index) {
  const bool levels = index == 0;
  const Vec2 size = levels ? kLevelsButtonSize : kPageButtonSize;
  engine::Button& button = AddGlossyButton(home, row.button, "", PageButtonPosition(index), size,
                                           levels ? button_looks::kGold : kPageButtonLook, kHomeLayer + 1);
  const float icon = size.y * 0.72f;
  const float iconX = -size.x * 0.5f + size.y * 0.5f;
  AddHomeIcon(button.gameObject(), row.icon, {iconX, 0}, icon, kHomeLayer + 2);
  // The caption fills what the icon leaves, centred on the big button, after the icon on the others.
  const float left = iconX + icon * 0.5f + 20;
  const float right = size.x * 0.5f - 24;
  engine::Label& caption = AddCanvasLabel(button.gameObject(), "Caption", row.caption,
                                          {levels ? 0.0f : (left + right) * 0.5f, 0}, levels ? 84.0f : 44.0f,
                                          kHomeLayer + 3, levels ? button_looks::kInk : button_looks::kWhiteText);
  caption.bold = true;
  caption.size = {levels ? size.x - 2 * (left + size.x * 0.5f) : right - left, size.y};
  if (!levels) caption.align = engine::TextAlign::Left;
  return button;
}

// The soft ring that leads a new player to Levels.
engine::Image& AddLevelsHighlight(GameObject& home) {
  engine::Image& ring = engine::AddImageObject(home, "LevelsHighlight", kLevelsButtonAt, kLevelsButtonSize + Vec2{36, 36},
                                               {255, 255, 255, 255}, kHomeLayer);
  ring.shape = {.kind = engine::ShapeKind::RoundedBox, .cornerRadius = 0.38f, .fill = {255, 230, 140, 0},
                .outlineWidth = 0.05f, .outline = {255, 236, 150, 255}, .glow = 0.22f, .glowColor = {255, 200, 60, 150}};
  ring.gameObject().SetActive(false);
  return ring;
}

}  // namespace

// The home screen: the player level, XP and the three currencies, and a button for every page,
// over the loading screen's sky.
void BuildMainScene(engine::Engine& engine) {
  // First, so the save is in the statics before any menu behaviour's first frame reads them.
  engine.CreateObject("SaveManager").AddComponent<SaveManager>();
  // Signs in once per run, after the save has brought the sign-in setting.
  engine.CreateObject("GPGSAuthentication").AddComponent<GPGSAuthentication>();
  BuildSoundObjects(engine);
  BuildAlertBanner(engine, kBannerY);
  if (GameObject* banner = engine.Find("GameAlerts")) banner->AddComponent<DoubledRewardNotice>();
  BuildTouchEffect(engine);
  engine.CreateObject("AdsManager").AddComponent<AdsManager>().onTripleCensusPaid = [] {
    if (CheckEnemyCount* census = CheckEnemyCount::instance.Get()) census->TurnAlertDotOff();
  };
  AddSpaceBackdrop(engine, "Home", 4.0f);
  AddBackdropBubbles(engine, "Home", kHomeBubbles);
  AddBackdropShip(engine, "Home", {0, -7.9f}, 0.62f);
  GameObject& home = engine.CreateObject("MainMenu");
  MainMenuSc& menu = home.AddComponent<MainMenuSc>();
  AddCanvasLabel(home, "Title", "Bubble Siege", {0, 640}, 120, kHomeLayer, {255, 255, 255, 255}).bold = true;
  BuildStatusRow(home);
  BuildSignInIndicator(home, menu);
  home.AddComponent<LevelsHighlight>().ring = engine::GameObject::HandleOf(&AddLevelsHighlight(home));

  // Every button first: a page may refer to one (the settings page to the how-to-play button).
  std::array<engine::Button*, kPageButtons.size()> buttons{};
  for (std::size_t i = 0; i < kPageButtons.size(); ++i) buttons[i] = &AddPageButton(home, kPageButtons[i], i);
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
