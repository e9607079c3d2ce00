// The main menu's home screen, its pages and their closing, the settings switches and the touch ring.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/animator.h"
#include "game/scenes/menu/menu_animation.h"
#include "game/feedback/touch_anim_sc.h"
#include "game/progression/menu_test_support.h"
#include "game/state/player_stats.h"
#include "game/state/preferences.h"

namespace {

class MenuPagesTest : public menutest::MenuSceneTest {};

TEST_F(MenuPagesTest, EveryPageButtonOpensItsPageOverTheHomeScreen) {
  const struct {
    const char* button;
    const char* page;
  } pages[] = {{"LevelsButton", "LevelsPage"},       {"UpgradesButton", "UpgradesPage"},
               {"ShopButton", "ShopPage"},           {"SkinsButton", "SkinsPage"},
               {"LoginCalendarButton", "LoginCalendarPage"}, {"QuestsButton", "QuestsPage"},
               {"CensusButton", "CensusPage"},       {"LeaderboardButton", "LeaderboardPage"},
               {"SettingsButton", "SettingsPage"},   {"HowToPlayButton", "HowToPlayPage"}};
  for (const auto& p : pages) {
    const std::string page = p.page;
    EXPECT_FALSE(Active(page)) << page;
    Open(p.button);
    EXPECT_TRUE(Active(page)) << page;
    EXPECT_TRUE(Active(page + "Background")) << page;
    // The background takes the touches beside the panel: the home screen's buttons stay shut.
    Press("SkinsButton");
    EXPECT_EQ(Active("SkinsPage"), page == "SkinsPage") << page;
    Press(page + "Close");
    Seconds(MenuAnimation::kCloseSeconds);
    EXPECT_FALSE(Active(page)) << page;
    EXPECT_FALSE(Active(page + "Background")) << page;
  }
}

TEST_F(MenuPagesTest, AClosingPageShrinksAndFadesAndHidesAfterASharedMoment) {
  Open("UpgradesButton");
  Press("UpgradesPageClose");
  auto* animator = Named("UpgradesPage").GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->CurrentState(), MenuAnimation::kClosingState);
  // The press lifted a frame ago; the page goes 0.33 s after the click.
  Frames(17);
  EXPECT_TRUE(Active("UpgradesPage"));
  EXPECT_LT(Named("UpgradesPage").localScale().x, 1.0f);
  EXPECT_LT(Widget<engine::Image>("UpgradesPage").color.a, 255);
  Frames(3);
  EXPECT_FALSE(Active("UpgradesPage"));
  EXPECT_FALSE(Active("UpgradesPageBackground"));

  // Opened again it is whole again.
  Open("UpgradesButton");
  EXPECT_FLOAT_EQ(Named("UpgradesPage").localScale().x, 1.0f);
  EXPECT_EQ(Widget<engine::Image>("UpgradesPage").color.a, 255);
}

TEST_F(MenuPagesTest, ClosingAPageThatIsClosedDoesNothing) {
  auto* closing = Named("ShopPage").GetComponent<MenuAnimation>();
  ASSERT_NE(closing, nullptr);
  closing->ClosingAnimation();
  Named("ShopPage").SetActive(true);
  Frames(1);
  Seconds(MenuAnimation::kCloseSeconds);
  EXPECT_TRUE(Active("ShopPage"));
}

TEST_F(MenuPagesTest, TheHomeScreenShowsTheLevelAndTheThreeCurrencies) {
  PlayerStats.playerStars = 7;
  Frames(2);
  EXPECT_EQ(Text("PlayerLevel"), "1");
  EXPECT_EQ(Text("PlayerBubbleCoin"), "10.00K");
  EXPECT_EQ(Text("PlayerBlueGemstone"), "10");
  EXPECT_EQ(Text("PlayerStars"), "7");
  EXPECT_TRUE(Active("GPGSOffline"));
  EXPECT_FALSE(Active("GPGSOnline"));
}

TEST_F(MenuPagesTest, ANewGameShowsEverySwitchOnAndTheHowToPlayButton) {
  for (const char* on : {"vibrationOn", "soundOn", "howToPlayOn", "googlePlayOn"}) {
    EXPECT_TRUE(Named(on).activeSelf()) << on;
    EXPECT_FALSE(Named(std::string(on, std::string(on).size() - 2) + "Off").activeSelf()) << on;
  }
  EXPECT_TRUE(Active("HowToPlayButton"));
}

TEST_F(MenuPagesTest, EachSwitchFlipsItsSettingAndTheSavedValueSurvivesARestart) {
  const struct {
    const char* name;
    bool PlayerStatsRecord::*setting;
    const char* element;
  } switches[] = {{"vibration", &PlayerStatsRecord::phoneVibrateOnOff, "phoneVibrateOnOff"},
                  {"sound", &PlayerStatsRecord::phoneSoundOnOff, "phoneSoundOnOff"},
                  {"howToPlay", &PlayerStatsRecord::howToPlayOnOff, "howToPlayOnOff"},
                  {"googlePlay", &PlayerStatsRecord::googlePlayOnOff, "googlePlayOnOff"}};
  Open("SettingsButton");
  for (const auto& s : switches) {
    const std::string on = std::string(s.name) + "On", off = std::string(s.name) + "Off";
    Press(on);
    EXPECT_FALSE(PlayerStats.*s.setting) << s.name;
    EXPECT_TRUE(Active(off)) << s.name;
    EXPECT_FALSE(Active(on)) << s.name;
    if (std::string(s.name) == "howToPlay") {
      EXPECT_FALSE(Active("HowToPlayButton"));
    }
    Seconds(0.5);
    EXPECT_EQ(Saved(s.element), "false") << s.name;
  }
  Restart();
  for (const auto& s : switches) {
    EXPECT_FALSE(PlayerStats.*s.setting) << s.name;
    EXPECT_TRUE(Named(std::string(s.name) + "Off").activeSelf()) << s.name;
    EXPECT_FALSE(Named(std::string(s.name) + "On").activeSelf()) << s.name;
  }
  EXPECT_FALSE(Active("HowToPlayButton"));

  Open("SettingsButton");
  Press("howToPlayOff");
  EXPECT_TRUE(PlayerStats.howToPlayOnOff);
  EXPECT_TRUE(Active("HowToPlayButton"));
  EXPECT_TRUE(Active("howToPlayOn"));
}

// The colour symbols and reduced flashing: off in a new game, kept in their own file beside the
// save (the save itself is untouched), logged when switched, and on again after a restart.
TEST_F(MenuPagesTest, TheAccessibilitySwitchesStartOffAndSurviveARestartInTheirOwnFile) {
  const struct {
    const char* name;
    bool PreferencesRecord::*setting;
    const char* element;
  } switches[] = {{"colourAid", &PreferencesRecord::colourAidOnOff, "colourAidOnOff"},
                  {"reducedFlash", &PreferencesRecord::reducedFlashOnOff, "reducedFlashOnOff"}};
  const std::string path = dataDir + "/BubbleSiegePreferences.xml";
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is written before a switch is pressed";
  Open("SettingsButton");
  for (const auto& s : switches) {
    const std::string on = std::string(s.name) + "On", off = std::string(s.name) + "Off";
    EXPECT_TRUE(Active(off)) << s.name;
    EXPECT_FALSE(Active(on)) << s.name;
    Press(off);
    EXPECT_TRUE(Preferences.*s.setting) << s.name;
    EXPECT_TRUE(Active(on)) << s.name;
    EXPECT_NE(game::Events().lines.find(std::string("\"event\":\"setting\",\"name\":\"") + s.element +
                                        "\",\"on\":true"),
              std::string::npos)
        << game::Events().lines;
  }
  std::ifstream in(path);
  const std::string file((std::istreambuf_iterator<char>(in)), {});
  for (const auto& s : switches)
    EXPECT_NE(file.find(std::string("<") + s.element + ">true<"), std::string::npos) << file;
  Seconds(0.6);
  for (const auto& s : switches) EXPECT_EQ(SaveFile().find(s.element), std::string::npos) << "not in the save";

  Restart();
  for (const auto& s : switches) {
    EXPECT_TRUE(Preferences.*s.setting) << s.name;
    EXPECT_TRUE(Named(std::string(s.name) + "On").activeSelf()) << s.name;
    EXPECT_FALSE(Named(std::string(s.name) + "Off").activeSelf()) << s.name;
  }
}

TEST_F(MenuPagesTest, TheTouchRingFollowsTheLatestTapAndHidesAFifthOfASecondAfterIt) {
  auto tapAt = [&](engine::Vec2 screen) {
    engine.input.touches = {{0, screen, engine::TouchPhase::Began}};
    Frames(1);
    engine.input.touches = {{0, screen, engine::TouchPhase::Ended}};
    Frames(1);
    engine.input.touches.clear();
  };
  tapAt({100, 1800});  // the top left, clear of every button
  EXPECT_TRUE(Active("TouchAnim"));
  Frames(4);  // 0.1 s after the first tap
  tapAt({980, 1800});
  const engine::Vec2 at = Named("TouchAnim").Position().XY();
  EXPECT_FLOAT_EQ(at.x, 980 - 540);
  EXPECT_FLOAT_EQ(at.y, 1800 - 960);
  Frames(8);  // past 0.2 s after the first tap
  EXPECT_TRUE(Active("TouchAnim"));
  Frames(3);
  EXPECT_FALSE(Active("TouchAnim"));

  // Holding the finger down does not repeat it.
  engine.input.touches = {{0, {100, 1800}, engine::TouchPhase::Began}};
  Frames(1);
  engine.input.touches = {{0, {100, 1800}, engine::TouchPhase::Stationary}};
  Frames(20);
  EXPECT_FALSE(Active("TouchAnim"));
}

}  // namespace
