// Buttons reached without touching the screen: a button's own key, and the pad's highlight that
// the d-pad moves and A clicks. Neither reaches a button something covers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace {

using engine::Key;

class UiKeysTest : public ::testing::Test {
 protected:
  engine::Button& Make(const std::string& name, engine::Vec2 at, int layer = 0) {
    engine::GameObject& o = e.CreateObject(name);
    o.SetPosition({at.x, at.y, 0});
    auto& b = o.AddComponent<engine::Button>();
    b.size = {200, 100};
    b.layer = layer;
    b.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  void Press(Key k) {
    e.input.keysDown[static_cast<int>(k)] = true;
    e.Frame(1.0 / 60);
    e.input.keysDown[static_cast<int>(k)] = false;
    e.Frame(1.0 / 60);
  }
  engine::Engine e;
  std::vector<std::string> clicks;
};

TEST_F(UiKeysTest, AButtonsKeyClicksItUnlessSomethingCoversIt) {
  engine::Button& pause = Make("Pause", {0, 800});
  pause.hotkey = Key::PadStart;
  Press(Key::PadStart);
  EXPECT_EQ(clicks, std::vector<std::string>{"Pause"});
  Press(Key::Escape);
  EXPECT_EQ(clicks.size(), 1u);
  // A full-screen panel above it.
  engine::Button& panel = Make("Panel", {0, 0}, 10);
  panel.size = {1080, 1920};
  Press(Key::PadStart);
  EXPECT_EQ(clicks.size(), 1u);
  panel.gameObject().SetActive(false);
  pause.interactable = false;
  Press(Key::PadStart);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiKeysTest, TheDpadMovesTheHighlightAndAClicksIt) {
  Make("Top", {0, 300});
  Make("Left", {-300, 0});
  Make("Right", {300, 0});
  Make("Bottom", {0, -300});
  Press(Key::PadDown);  // the first press picks the top-left button
  ASSERT_NE(e.ui().Selected(), nullptr);
  EXPECT_EQ(e.ui().Selected()->gameObject().name, "Top");
  struct Step {
    Key key;
    const char* lands;
  };
  // From Left, Right is straight across and beats Top, which is nearer but off the line.
  const Step steps[] = {{Key::PadDown, "Bottom"}, {Key::PadUp, "Top"},      {Key::PadLeft, "Left"},
                        {Key::PadRight, "Right"}, {Key::PadRight, "Right"}, {Key::PadUp, "Top"},
                        {Key::PadRight, "Right"}};
  for (const Step& s : steps) {
    Press(s.key);
    EXPECT_EQ(e.ui().Selected()->gameObject().name, s.lands);
  }
  EXPECT_TRUE(clicks.empty());
  Press(Key::PadA);
  EXPECT_EQ(clicks, std::vector<std::string>{"Right"});
  e.ui().padNavigation = false;  // a battle: the d-pad steers, A fires
  Press(Key::PadLeft);
  Press(Key::PadA);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiKeysTest, ANewSceneForgetsTheHighlightAndTurnsNavigationOn) {
  e.scenes().Register("Next", [this](engine::Engine&) { Make("There", {0, 0}); });
  Make("Here", {0, 0});
  Press(Key::PadDown);
  ASSERT_NE(e.ui().Selected(), nullptr);
  e.ui().padNavigation = false;
  e.LoadScene("Next");
  EXPECT_EQ(e.ui().Selected(), nullptr);
  EXPECT_TRUE(e.ui().padNavigation);
  Press(Key::PadA);
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
