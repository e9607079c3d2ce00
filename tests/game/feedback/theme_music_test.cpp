// The music each scene asks for, as the scenes build it: the menu's and the battle's themes with
// their `music` events, the pause's dip and the sound switch, and the lost level's silence.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/audio.h"
#include "game/state/dev_options.h"
#include "game/level/button_handler.h"
#include "game/feedback/sound_manager.h"
#include "game/feedback/theme_music.h"
#include "game/player/pl_destroy.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/player_stats.h"
#include "game/level/level_test_support.h"

namespace {

class ThemeMusicTest : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    audio = engine.services.Own(std::make_unique<engine::RecordingAudioDevice>());
    engine.services.audio = audio;
    game::RegisterScenes(engine);
  }
  std::string Theme() const { return audio->music.empty() ? "(none)" : audio->music.back().theme; }
  engine::RecordingAudioDevice* audio = nullptr;
};

TEST_F(ThemeMusicTest, EachSceneOpensWithItsThemeAndSaysSo) {
  const std::string log = (std::filesystem::temp_directory_path() / "bs-theme-music.jsonl").string();
  ASSERT_TRUE(game::Events().Open(log));
  struct Case {
    const char* scene;
    const char* theme;
  };
  ButtonHandler::ChooseLevel(1);
  for (const Case& c : {Case{"Scenes/Main", "MenuTheme"}, Case{"Scenes/Game", "BattleTheme"},
                        Case{"Scenes/HowToPlay", "MenuTheme"}, Case{"Scenes/Main", "MenuTheme"}}) {
    engine.LoadScene(c.scene);
    Frames(2);
    EXPECT_EQ(Theme(), c.theme) << c.scene;
  }
  game::Events().Close();
  std::ifstream in(log);
  std::stringstream s;
  s << in.rdbuf();
  std::filesystem::remove(log);
  EXPECT_NE(s.str().find("\"event\":\"music\",\"theme\":\"BattleTheme\""), std::string::npos) << s.str().substr(0, 400);
  // The battle's theme sits under its shots and pops; the menu's has the mix to itself.
  EXPECT_LT(audio->music[1].level, audio->music[0].level);
}

TEST_F(ThemeMusicTest, ThePauseDipsTheMusicAndTheSoundSwitchSilencesIt) {
  ButtonHandler::ChooseLevel(1);
  engine.LoadScene("Scenes/Game");
  Frames(2);
  EXPECT_EQ(audio->musicVolume, 1.0f);
  engine::AudioSource* source = SoundManager::audioSrc.Get();
  ASSERT_NE(source, nullptr);
  source->Pause();
  Frames(1);
  EXPECT_EQ(audio->musicVolume, ThemeMusic::kPausedVolume);
  source->UnPause();
  Frames(1);
  EXPECT_EQ(audio->musicVolume, 1.0f);

  engine.LoadScene("Scenes/Main");
  Frames(2);
  PlayerStats.phoneSoundOnOff = false;
  Frames(1);
  EXPECT_EQ(audio->musicVolume, 0.0f);
  PlayerStats.phoneSoundOnOff = true;
  Frames(1);
  EXPECT_EQ(audio->musicVolume, 1.0f);
}

TEST_F(ThemeMusicTest, ALostLevelStopsTheMusicUnderItsOwnTune) {
  ButtonHandler::ChooseLevel(1);
  engine.LoadScene("Scenes/Game");
  Frames(2);
  ASSERT_EQ(Theme(), "BattleTheme");
  PlDestroy::destroyPlayer = true;
  Frames(2);
  EXPECT_EQ(Theme(), "");
}

}  // namespace
