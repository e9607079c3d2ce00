// In the real battle scene: losing the window's focus pauses as the pause button does and stays
// paused; the pad's Start pauses and resumes; the pad's skill buttons reach the skill buttons.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/level/button_handler.h"
#include "game/level/level_test_support.h"
#include "game/level/pause_button.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/level_finish_true_false.h"

namespace {

using engine::Key;

// Runs the registered game scenes on a temporary data folder, so that saves do not touch a real
// one. Each test starts inside the battle of slot 1, some frames after it was loaded.
class PauseKeysTest : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // mkdtemp overwrites the six X characters in place, so the string must be writable, and dir is
    // taken from it only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-pause-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    engine.services.dataDirectory = dir;
    game::Events().keepLines = true;
    game::Events().lines.clear();
    game::RegisterScenes(engine);
    // The slot is chosen before the load, and sceneGame is read only after that choice.
    ButtonHandler::ChooseLevel(1);
    engine.LoadScene(LevelFinishTrueFalse.sceneGame);
    Frames(30);
  }
  void TearDown() override {
    game::Events().keepLines = false;
    game::Events().lines.clear();
    std::filesystem::remove_all(dir);
    LevelTest::TearDown();
  }
  // One frame with the key down and one with it up, so that two calls in a row count as two
  // separate presses.
  void Press(Key k) {
    engine.input.keysDown[static_cast<int>(k)] = true;
    Frames(1);
    engine.input.keysDown[static_cast<int>(k)] = false;
    Frames(1);
  }
  // True only when the flag, the stopped clock and the visible panel agree. A false result shows
  // merely that one of them is off, which is why the focus test also checks that timeScale is back
  // at 1.
  bool Paused() const {
    engine::GameObject* panel = engine.Find("PauseBackground");
    return PauseButton::pauseUnPauseGame && engine.time.timeScale == 0 && panel && panel->ActiveInHierarchy();
  }
  std::string dir;
};

TEST_F(PauseKeysTest, LosingFocusPausesAndStaysPausedUntilResumed) {
  ASSERT_FALSE(Paused());
  Press(Key::FocusLost);
  EXPECT_TRUE(Paused());
  EXPECT_NE(game::Events().lines.find("\"focus_lost\""), std::string::npos);
  Press(Key::FocusLost);  // away again while paused: still paused
  Frames(120);
  EXPECT_TRUE(Paused());
  Press(Key::PadStart);  // the panel's Resume
  EXPECT_FALSE(Paused());
  EXPECT_EQ(engine.time.timeScale, 1);
}

TEST_F(PauseKeysTest, StartPausesAndResumes) {
  Press(Key::PadStart);
  EXPECT_TRUE(Paused());
  Press(Key::PadStart);
  EXPECT_FALSE(Paused());
  const std::string& log = game::Events().lines;
  EXPECT_LT(log.find("\"paused\""), log.find("\"resumed\""));
}

TEST_F(PauseKeysTest, ThePadsSkillButtonsAreTheSkillButtons) {
  struct Case {
    Key key;
    const char* button;
  };
  const Case cases[] = {{Key::PadSkillX, "RedPrButton"}, {Key::PadSkillY, "GreenPrButton"},
                        {Key::PadSkillB, "ShieldPrButton"}};
  for (const Case& c : cases) {
    engine::GameObject* o = engine.Find(c.button);
    ASSERT_NE(o, nullptr) << c.button;
    int clicks = 0;
    // This listener counts clicks on the button itself, so the pad key must go through the same
    // click as a tap would.
    o->GetComponent<engine::Button>()->AddListener([&] { ++clicks; });
    Press(c.key);
    EXPECT_EQ(clicks, 1) << c.button;
  }
}

}  // namespace
