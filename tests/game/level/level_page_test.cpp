// The level page: which slots open, the button colours, the locked-slot alert and the new cycle.

#include "game/scenes/level_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio.h"
#include "game/feedback/alert_texts.h"
#include "game/level/change_color.h"
#include "game/feedback/game_alert_text.h"
#include "game/feedback/game_alerts.h"
#include "game/feedback/sound_manager.h"
#include "game/level/level_test_support.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"

namespace {

constexpr engine::Color kGreen{0, 150, 0, 150};
constexpr engine::Color kBlue{0, 0, 255, 100};
constexpr engine::Color kWhite{255, 255, 255, 255};
constexpr engine::Color kFaded{255, 255, 255, 128};

class LevelPageTest : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    engine.scenes().Register("Scenes/Game", [](engine::Engine& e) { e.CreateObject("GameScene"); });
    audio = engine.services.Own(std::make_unique<engine::RecordingAudioDevice>());
    engine.services.audio = audio;
    engine::GameObject& sounds = Object("SoundManager");
    sounds.AddComponent<engine::AudioSource>();
    sounds.AddComponent<SoundManager>();
    engine::GameObject& banner = Object("Banner");
    banner.AddComponent<GameAlerts>();
    engine::GameObject& text = banner.AddChild("AlertText");
    alertText = &text.AddComponent<engine::Label>();
    text.AddComponent<GameAlertText>();
    engine::GameObject& menu = Object("Menu");
    menu.dontDestroyOnLoad = false;
    game::BuildLevelPage(engine, &menu);
    Frames(1);
  }

  engine::Button& SlotButton(int slot) {
    return *engine.Find("Level" + std::to_string(slot) + "Button")->GetComponent<engine::Button>();
  }
  std::string SlotLabel(int slot) {
    return engine.Find("Level" + std::to_string(slot) + "Text")->GetComponent<engine::Label>()->text;
  }
  void Press(int slot) { Tap(SlotButton(slot)); }
  bool Played(const std::string& clip) const {
    for (const auto& p : audio->plays)
      if (p.clip == clip) return true;
    return false;
  }

  engine::RecordingAudioDevice* audio = nullptr;
  engine::Label* alertText = nullptr;
};

TEST(LevelButtonColor, FollowsTheFlags) {
  const struct {
    const char* what;
    int passedUpTo;  // slots 1 … passedUpTo passed
    engine::Color colours[8];
  } cases[] = {
      {"new game", 0, {kWhite, kFaded, kFaded, kFaded, kFaded, kFaded, kFaded, kFaded}},
      {"slot 1 passed", 1, {kGreen, kWhite, kFaded, kFaded, kFaded, kFaded, kFaded, kFaded}},
      {"boss slot 4 passed", 4, {kGreen, kGreen, kGreen, kBlue, kWhite, kFaded, kFaded, kFaded}},
      {"up to 7 passed", 7, {kGreen, kGreen, kGreen, kBlue, kGreen, kGreen, kGreen, kWhite}},
  };
  for (const auto& c : cases) {
    LevelFinishTrueFalse = {};
    for (int slot = 1; slot <= c.passedUpTo; ++slot) LevelPassedFlag(slot) = true;
    for (int slot = 1; slot <= 8; ++slot)
      EXPECT_EQ(LevelButtonColor(slot), c.colours[slot - 1]) << c.what << ", slot " << slot;
  }
  LevelFinishTrueFalse = {};
}

TEST_F(LevelPageTest, NewGameStartsOnlySlotOne) {
  EXPECT_EQ(SlotButton(1).normalColor, kWhite);
  EXPECT_EQ(SlotButton(2).normalColor, kFaded);
  for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(SlotLabel(slot), std::to_string(slot));

  Press(3);
  EXPECT_EQ(engine.ActiveScene(), "");
  EXPECT_EQ(LevelFinishTrueFalse.levelNumber, 0);
  EXPECT_EQ(alertText->text, alert_texts::kLevelLocked);
  EXPECT_TRUE(Played("Denied"));

  PlayerStats.playerBubbleCoinScore = 300;
  Press(1);
  EXPECT_EQ(engine.ActiveScene(), "Scenes/Game");
  EXPECT_EQ(LevelFinishTrueFalse.levelNumber, 1);
  EXPECT_EQ(LevelFinishTrueFalse.levelXStorage, 1);
  EXPECT_EQ(PlayerStats.playerBubbleCoinScore, 0);
  EXPECT_TRUE(Played("ButtonSound"));
}

TEST_F(LevelPageTest, LockedSlotIsSilentWithSoundOff) {
  PlayerStats.phoneSoundOnOff = false;
  Press(2);
  EXPECT_EQ(alertText->text, "");
  EXPECT_TRUE(audio->plays.empty());
  EXPECT_EQ(engine.ActiveScene(), "");
}

TEST_F(LevelPageTest, PassedSlotOpensTheNextAndColoursFollow) {
  for (int slot = 1; slot <= 4; ++slot) LevelPassedFlag(slot) = true;
  LevelDisplayNumber(5) = 5;
  Frames(1);
  EXPECT_EQ(SlotButton(4).normalColor, kBlue);
  EXPECT_EQ(SlotButton(5).normalColor, kWhite);
  Press(5);
  EXPECT_EQ(engine.ActiveScene(), "Scenes/Game");
  EXPECT_EQ(LevelFinishTrueFalse.levelNumber, 5);
  EXPECT_EQ(LevelFinishTrueFalse.levelXStorage, 5);
}

TEST_F(LevelPageTest, AllEightPassedStartsTheNextCycle) {
  for (int slot = 1; slot <= 8; ++slot) LevelPassedFlag(slot) = true;
  Frames(2);
  for (int slot = 1; slot <= 8; ++slot) {
    EXPECT_FALSE(LevelPassedFlag(slot));
    EXPECT_EQ(SlotLabel(slot), std::to_string(slot + 8));
  }
  EXPECT_EQ(SlotButton(1).normalColor, kWhite);
  EXPECT_EQ(SlotButton(2).normalColor, kFaded);
  Press(2);
  EXPECT_EQ(engine.ActiveScene(), "");
  Press(1);
  EXPECT_EQ(engine.ActiveScene(), "Scenes/Game");
  EXPECT_EQ(LevelFinishTrueFalse.levelXStorage, 9);
}

}  // namespace
