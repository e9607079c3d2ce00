// The skins page in the real menu: browsing, buying, equipping; and the equipped skin in battle.

#include <gtest/gtest.h>

#include <string>

#include "game/player/pl_destroy.h"
#include "game/state/player_stats.h"
#include "game/state/save_manager.h"
#include "menu_test_support.h"

namespace {

class SkinsPageTest : public menutest::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    Open("SkinsButton");
  }
  // Some tests call this just for its two frames, which let the page catch up with a press before
  // the next one.
  std::string Action() {
    Frames(2);  // the label shows what the previous frame decided
    return Widget<engine::Label>("PlTypeAction").text;
  }
  // Which of the three looks of the action button is shown.
  std::string Look() {
    // The names are joined, so two looks shown at once give a string that matches no expected
    // value, and none shown gives an empty one.
    std::string shown;
    for (const char* look : {"PlTypeRedButton", "PlTypeYellowButton", "PlTypeGreyButton"})
      if (Active(look)) shown += look;
    return shown;
  }
  // Returns the skin number when exactly one preview is active, 0 when none is, and -1 for two or
  // more: once the result is non-zero, a further active preview turns it into -1 and it stays
  // there.
  int ShownPreview() {
    int shown = 0;
    for (int skin = 1; skin <= 6; ++skin)
      if (Active("playerType0" + std::to_string(skin))) shown = shown ? -1 : skin;
    return shown;
  }
};

TEST_F(SkinsPageTest, ANewGameBrowsesItsOwnEquippedSkin) {
  EXPECT_EQ(Action(), "Equipped");
  EXPECT_EQ(Look(), "PlTypeYellowButton");
  EXPECT_FALSE(Active("PlTypeStar"));
  EXPECT_EQ(Text("PlTypeText"), "Type01");
  EXPECT_EQ(ShownPreview(), 1);
  for (int skin = 2; skin <= 6; ++skin) EXPECT_FALSE(PlayerTypeOwned(skin)) << skin;
}

TEST_F(SkinsPageTest, BrowsingWrapsBothWaysAndShowsOnePreview) {
  // The rows at 6 and 1 cross the ends of the range; the other two are plain steps in each
  // direction.
  const struct {
    const char* button;
    int from;
    int to;
  } cases[] = {{"PlTypeNextButton", 1, 2}, {"PlTypeNextButton", 6, 1}, {"PlTypePreviousButton", 1, 6},
               {"PlTypePreviousButton", 4, 3}};
  for (const auto& c : cases) {
    // The browsed skin is set directly, so the page needs two frames to follow before its button
    // is pressed.
    PlayerStats.playerType = c.from;
    Frames(2);
    Press(c.button);
    Frames(2);
    EXPECT_EQ(PlayerStats.playerType, c.to) << c.button << " from " << c.from;
    EXPECT_EQ(ShownPreview(), c.to) << c.button << " from " << c.from;
    EXPECT_EQ(Text("PlTypeText"), "Type0" + std::to_string(c.to)) << c.button << " from " << c.from;
  }
}

TEST_F(SkinsPageTest, BuyingWithEnoughStarsEquipsAtOnceAndAShortfallIsRefused) {
  PlayerStats.playerStars = 65;
  Press("PlTypeNextButton");  // skin 2, 60 stars
  EXPECT_EQ(Action(), "60");
  EXPECT_EQ(Look(), "PlTypeRedButton");
  EXPECT_EQ(Widget<engine::Image>("PlTypeStar").color.a, 255);

  Press("PlTypeNextButton");  // skin 3, 70 stars
  EXPECT_EQ(Action(), "70");
  EXPECT_EQ(Look(), "PlTypeGreyButton");
  EXPECT_EQ(Widget<engine::Image>("PlTypeStar").color.a, 50);
  EXPECT_LT(Widget<engine::Label>("PlTypeAction").color.r, 255) << "the price is muted";
  Press("PlTypeGreyButton");
  EXPECT_EQ(Alert(), "You don't have enough Stars to buy this spaceship. Pass more Levels to gain more stars.");
  EXPECT_TRUE(Played("Denied"));
  EXPECT_FALSE(PlayerTypeOwned(3));

  Press("PlTypePreviousButton");
  Action();
  Press("PlTypeRedButton");
  EXPECT_EQ(PlayerStats.playerStars, 5);
  EXPECT_TRUE(PlayerTypeOwned(2));
  EXPECT_EQ(PlayerStats.chosenplayerType, 2);
  EXPECT_EQ(Action(), "Equipped");
  Seconds(0.5);
  EXPECT_EQ(Saved("chosenplayerType"), "2");
  EXPECT_EQ(Saved("playerType02"), "true");
}

TEST_F(SkinsPageTest, EquippingAnOwnedSkinSavesAndTheEquippedOneOnlySaysSo) {
  // PlayerTypeOwned hands out a reference, so this marks skin 2 as owned without a purchase or a
  // price.
  PlayerTypeOwned(2) = true;
  Press("PlTypeNextButton");
  EXPECT_EQ(Action(), "Equip");
  Press("PlTypeYellowButton");
  EXPECT_EQ(Alert(), "Skin has been applied.");
  EXPECT_EQ(PlayerStats.chosenplayerType, 2);
  EXPECT_EQ(Action(), "Equipped");

  // Cleared by hand because equipping has asked for a save; if it is still false after the next
  // press, that press asked for none.
  SaveManager::saveAfterAction = false;
  Press("PlTypeYellowButton");
  EXPECT_EQ(Alert(), "You already using this skin.");
  EXPECT_FALSE(SaveManager::saveAfterAction);
  EXPECT_TRUE(Played("ButtonSound"));
}

// The battle flies the equipped skin; a number out of range in a damaged save flies skin 1.
TEST_F(SkinsPageTest, TheBattleShowsTheEquippedSkin) {
  for (const auto& [chosen, shown] : {std::pair{4, 4}, std::pair{6, 6}, std::pair{9, 1}}) {
    PlayerStats.chosenplayerType = chosen;
    engine.LoadScene("Scenes/Game");
    Frames(2);
    PlDestroy* ship = engine.FindComponent<PlDestroy>();
    ASSERT_NE(ship, nullptr);
    // Checking all six models also catches a second one left on. The array starts at 0 and skin
    // numbers at 1, hence the skin - 1.
    for (int skin = 1; skin <= 6; ++skin)
      EXPECT_EQ(ship->playerTypes[static_cast<std::size_t>(skin - 1)]->activeSelf(), skin == shown)
          << "equipped " << chosen << ", model " << skin;
  }
}

}  // namespace
