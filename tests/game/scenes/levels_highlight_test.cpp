// The home screen's first step: a ring leads a new player to Levels until the first level is won,
// and once more on the home screen the how-to-play level's finish returns to.

#include <gtest/gtest.h>

#include <string>

#include "game/progression/menu_test_support.h"
#include "game/scenes/menu/levels_highlight.h"
#include "game/state/level_finish_true_false.h"

namespace {

class LevelsHighlightTest : public menutest::MenuSceneTest {
 protected:
  // The home screen again, as a battle's way back builds it.
  bool HomeHighlights(const char* reason) {
    game::Events().lines.clear();
    engine.LoadScene("Scenes/Main");
    Frames(2);
    const bool told = game::Events().lines.find(std::string(R"("reason":")") + reason) != std::string::npos;
    EXPECT_EQ(told, Active("LevelsHighlight")) << game::Events().lines;
    return Active("LevelsHighlight");
  }
};

TEST_F(LevelsHighlightTest, LeadsToLevelsUntilTheFirstWinAndOnceAfterTheTutorialsFinish) {
  EXPECT_TRUE(Active("LevelsHighlight")) << "a new game";
  EXPECT_TRUE(HomeHighlights("first_level")) << "still no level won";

  // Back from the first win: the count the menu brings back to its true 1.
  LevelFinishTrueFalse.totalLevelPassCount = 2;
  EXPECT_FALSE(HomeHighlights("first_level"));
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 1);
  EXPECT_FALSE(HomeHighlights("first_level")) << "one level won";

  LevelsHighlight::afterTutorial = true;
  EXPECT_TRUE(HomeHighlights("tutorial"));
  EXPECT_FALSE(HomeHighlights("tutorial")) << "only the home screen right after it";
}

}  // namespace
