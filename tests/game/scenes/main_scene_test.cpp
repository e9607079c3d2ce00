// The real main menu scene: its pages can make sounds and show messages.

#include <gtest/gtest.h>

#include "game/state/dev_options.h"
#include "game/progression/menu_test_support.h"

namespace {

class MainSceneTest : public menutest::MenuSceneTest {};

TEST_F(MainSceneTest, ALockedSlotShowsTheAccessDeniedAlertWithTheDeniedSound) {
  Open("LevelsButton");
  Press("Level2Button");
  EXPECT_EQ(Alert(), "Access denied! Complete level/levels before this one.");
  EXPECT_TRUE(Played("Denied"));
  EXPECT_NE(game::Events().lines.find("\"denied\",\"message\":\"Access denied!"), std::string::npos);
  EXPECT_EQ(engine.ActiveScene(), "Scenes/Main");
}

}  // namespace
