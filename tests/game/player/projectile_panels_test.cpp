// The bar of projectile panels: at most one panel open, the tips label when none is, and presses
// ignored while a close is still under way.

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/ui/widgets.h"
#include "game/player/bottom_skill_buttons_animation.h"
#include "game/scenes/scene_builders.h"
#include "game/state/process_statics.h"

namespace {

class ProjectilePanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStatics();
    engine.scenes().Register("Bar", [](engine::Engine& e) {
      game::BuildTipsLabel(e, {0, -600});
      game::BuildProjectilePanels(e);
    });
    engine.LoadScene("Bar");
    Frames(1);
  }
  void TearDown() override { ResetProcessStatics(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
  }
  void Press(const char* tab) { engine.Find(tab)->GetComponent<engine::Button>()->Click(); }
  // The names of the panels and the tips label that are shown, joined by "+".
  std::string Shown() {
    std::string shown;
    for (const char* name : {"RedPrPanel", "BluePrPanel", "GreenPrPanel", "GameTips"})
      if (engine.Find(name)) shown += shown.empty() ? name : std::string("+") + name;
    return shown;
  }
  engine::Engine engine{3};
};

TEST_F(ProjectilePanelsTest, OnePanelAtATimeAndTheTipsWhenNoneIsOpen) {
  struct Step {
    const char* tab;
    const char* shownAfterTheClose;
  };
  const Step steps[] = {
      {"RedPrTab", "RedPrPanel"},     {"BluePrTab", "BluePrPanel"}, {"BluePrTab", "GameTips"},
      {"GreenPrTab", "GreenPrPanel"}, {"RedPrTab", "RedPrPanel"},   {"RedPrTab", "GameTips"},
  };
  for (const Step& s : steps) {
    Press(s.tab);
    Frames(19);  // just over 0.3 s
    EXPECT_EQ(Shown(), s.shownAfterTheClose) << "after " << s.tab;
  }
}

TEST_F(ProjectilePanelsTest, ASecondPressWithinTheCloseIsIgnored) {
  auto& bar = *engine.FindComponent<BottomSkillButtonsAnimation>();
  Press("RedPrTab");
  Frames(12);  // 0.2 s
  EXPECT_FALSE(bar.animationFinished);
  Press("RedPrTab");
  Press("GreenPrTab");
  Frames(7);
  EXPECT_TRUE(bar.animationFinished);
  EXPECT_EQ(Shown(), "RedPrPanel");
  EXPECT_TRUE(bar.redPrOpenClosed);
  EXPECT_FALSE(bar.gameTipsOnOff);
}

}  // namespace
