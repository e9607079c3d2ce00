// The real main menu scene: its pages can make sounds and show messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/audio.h"
#include "game/frontend/alert_texts.h"
#include "game/frontend/game_alert_text.h"
#include "game/level/level_test_support.h"
#include "game/scenes/scene_catalog.h"

namespace {

class MainSceneTest : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    char dir[] = "/tmp/bs-main-scene-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dataDir = dir;
    engine.services.dataDirectory = dataDir;
    audio = engine.services.Own(std::make_unique<engine::RecordingAudioDevice>());
    engine.services.audio = audio;
    game::RegisterScenes(engine);
    engine.LoadScene("Scenes/Main");
    Frames(2);
  }
  void TearDown() override {
    std::filesystem::remove_all(dataDir);
    LevelTest::TearDown();
  }
  std::string dataDir;
  engine::RecordingAudioDevice* audio = nullptr;
};

TEST_F(MainSceneTest, ALockedSlotShowsTheAccessDeniedAlertWithTheDeniedSound) {
  engine::GameObject* slot2 = engine.Find("Level2Button");
  ASSERT_NE(slot2, nullptr);
  Tap(*slot2->GetComponent<engine::Button>());
  ASSERT_TRUE(GameAlertText::instance);
  EXPECT_EQ(GameAlertText::instance->alertText->text, "Access denied! Complete level/levels before this one.");
  bool denied = false;
  for (const auto& p : audio->plays) denied |= p.clip == "Denied";
  EXPECT_TRUE(denied);
  EXPECT_EQ(engine.ActiveScene(), "Scenes/Main");
}

}  // namespace
