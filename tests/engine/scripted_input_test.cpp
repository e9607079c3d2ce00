// Scripted presses: a finger down and up over the named button, typing after a tap on a field,
// and one warning for a name that is not on screen.

#include "engine/scripted_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "engine_test_support.h"

namespace {

// Runs scripts of named presses against real widgets and checks what they click, type or warn
// about. A script is a list of steps giving a widget name, a frame, whether to type, and the text;
// Install hooks it to the engine, and running frames plays it. The script puts a finger at the
// widget's place, so the usual touch handling decides what is hit. Each test gets its own engine,
// warnings and click list from the fixture.
struct ScriptedInputTest : ::testing::Test {
  // The engine owns the button, and the returned reference lets a test add a listener or reach its
  // object. A higher layer lies in front.
  engine::Button& AddButton(const std::string& name, engine::Vec2 at, int layer = 0) {
    engine::GameObject& o = e.CreateObject(name);
    o.SetPosition(at);
    auto& b = o.AddComponent<engine::Button>();
    b.size = {200, 100};
    b.layer = layer;
    return b;
  }
  engine::Engine e;
  std::vector<std::string> warnings;
  std::vector<std::string> clicked;
};

TEST_F(ScriptedInputTest, APressClicksOnTheFrameAfterItsFingerWentDown) {
  int clicks = 0;
  AddButton("Buy", {300, -400}).AddListener([&] { ++clicks; });
  AddButton("Other", {0, 0}).AddListener([&] { ADD_FAILURE() << "the wrong button"; });
  e.ui().onClick = [&](engine::Button& b) { clicked.push_back(b.gameObject().name); };
  // The finger goes down on frame 3 and up on frame 4, and the click comes with the release. That
  // is why three frames give no click and a fourth gives one.
  engine::ScriptedInput script({{"Buy", 3, false, ""}});
  script.Install(e);
  enginetest::RunFrames(e, 3);
  EXPECT_EQ(clicks, 0);
  enginetest::RunFrames(e, 1);
  EXPECT_EQ(clicks, 1);
  enginetest::RunFrames(e, 5);  // the finger is gone; nothing clicks again
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clicked, std::vector<std::string>{"Buy"});
}

TEST_F(ScriptedInputTest, ANameThatIsNotActiveOnScreenWarnsOnceAndTheRestGoesOn) {
  int clicks = 0;
  engine::Button& hidden = AddButton("Hidden", {0, 0});
  hidden.gameObject().SetActive(false);
  AddButton("Shown", {0, 300}).AddListener([&] { ++clicks; });
  // Missing and Shown share frame 2, so this also checks that a name that cannot be found does not
  // hold up another press due on the same frame.
  engine::ScriptedInput script({{"Hidden", 1, false, ""}, {"Missing", 2, false, ""}, {"Shown", 2, false, ""}});
  script.warn = [&](const std::string& w) { warnings.push_back(w); };
  script.Install(e);
  enginetest::RunFrames(e, 6);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("'Hidden'"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("'Missing'"), std::string::npos) << warnings[1];
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedInputTest, APressLandsOnWhateverIsOnTopAsAFingerWould) {
  int under = 0, over = 0;
  AddButton("Under", {0, 0}).AddListener([&] { ++under; });
  // Same place as Under but on layer 5 against 0. The script names Under, yet the touch at that
  // point goes to the button in front.
  AddButton("Cover", {0, 0}, 5).AddListener([&] { ++over; });
  engine::ScriptedInput script({{"Under", 1, false, ""}});
  script.Install(e);
  enginetest::RunFrames(e, 3);
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 1);
}

TEST_F(ScriptedInputTest, TypingTapsTheFieldAndTypesThroughItsOwnFilter) {
  engine::GameObject& o = e.CreateObject("Amount");
  o.SetPosition({0, 200});
  auto& field = o.AddComponent<engine::InputField>();
  field.size = {300, 100};
  field.digitsOnly = true;
  field.characterLimit = 4;
  // The filter drops a, b and the dash, leaving 12345, and the limit of 4 cuts that to 1234.
  // Dropped characters do not use up the limit, or the text would stop at 12.
  engine::ScriptedInput script({{"Amount", 2, true, "12ab-345"}});
  script.Install(e);
  enginetest::RunFrames(e, 4);
  EXPECT_EQ(field.text, "1234");
  // The field holds the focus because the script tapped it first, as a player would before typing.
  EXPECT_EQ(e.ui().FocusedField(), &field);
}

}  // namespace
