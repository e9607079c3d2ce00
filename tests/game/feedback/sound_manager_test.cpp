// Sound requests by exact name, and the settings checks of the ready-made sounds.

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio.h"
#include "engine/engine.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/feedback/sound_manager.h"
#include "game/state/player_stats.h"
#include "game/state/process_statics.h"

namespace {

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStatics();
    audio = engine.services.Own(std::make_unique<engine::RecordingAudioDevice>());
    engine.services.audio = audio;
    engine::GameObject& o = engine.CreateObject("SoundManager");
    source = &o.AddComponent<engine::AudioSource>();
    source->clip = "backgroundmusic";
    o.AddComponent<SoundManager>();
    buttons = &engine.CreateObject("SoundAttachToButton").AddComponent<SoundAttachToButton>();
    engine.Frame(1.0 / 60);
  }
  void TearDown() override { ResetProcessStatics(); }
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const auto& p : audio->plays) out.push_back(p.clip);
    audio->plays.clear();
    return out;
  }

  engine::Engine engine;
  engine::RecordingAudioDevice* audio = nullptr;
  engine::AudioSource* source = nullptr;
  SoundAttachToButton* buttons = nullptr;
};

TEST_F(SoundManagerTest, RequestNamesMatchExactlyCaseIncluded) {
  const std::pair<const char*, const char*> known[] = {
      {"Shoot", "PlayerShoot"},
      {"Pop", "EnemyPop"},
      {"PlayerPop", "PlayerExplode"},
      {"Button", "ButtonSound"},
      {"Denied", "Denied"},
      {"BgMusic", "backgroundmusic"},
      {"VictorySound", "VictorySound"},
      {"GameBossSmallExplosions", "GameBossSmallExplosions"},
      {"useSkill", "UseSkillSound"},
      {"GameOverSound", "GameOverSound"},
  };
  for (const auto& [request, resource] : known) {
    SoundManager::PlaySound(request);
    EXPECT_EQ(Played(), std::vector<std::string>{resource}) << request;
  }
  for (const char* wrong : {"pop", "UseSkill", "useskill", "shoot", "victorySound", "EnemyPop", ""}) {
    SoundManager::PlaySound(wrong);
    EXPECT_TRUE(Played().empty()) << wrong;
  }
  EXPECT_EQ(source->clip, "backgroundmusic") << "a one-shot leaves the source's own clip";
  EXPECT_EQ(SoundManager::audioSrc.Get(), source);
}

TEST_F(SoundManagerTest, TheMixPutsMusicUnderTheEffectsAndTheBigExplosionsOnTop) {
  const auto level = [&](const char* clip) { return audio->mixes.at(clip).level; };
  const char* effects[] = {"ButtonSound", "Denied",        "EnemyPop",      "GameBossSmallExplosions", "GameOverSound",
                           "PlayerExplode", "PlayerShoot", "UseSkillSound", "VictorySound"};
  for (const char* e : effects) {
    EXPECT_LT(level("backgroundmusic"), level(e)) << e;
    EXPECT_LE(level(e), level("PlayerExplode")) << e;
    EXPECT_LE(level(e), level("GameBossSmallExplosions")) << e;
  }
  EXPECT_LT(level("PlayerShoot"), level("EnemyPop"));
}

TEST_F(SoundManagerTest, PopsInOneFrameAllPlayLayered) {
  for (int i = 0; i < 3; ++i) buttons->PlayPopSound();
  EXPECT_EQ(Played(), (std::vector<std::string>{"EnemyPop", "EnemyPop", "EnemyPop"}));
  EXPECT_EQ(engine.services.vibrationCount, 3);
}

TEST_F(SoundManagerTest, ReadyMadeSoundsFollowTheSoundAndVibrationSettings) {
  struct Case {
    bool sound, vibrate;
    std::vector<std::string> clips;
    int vibrations;
  };
  const Case cases[] = {
      {true, true, {"ButtonSound", "ButtonSound", "Denied", "EnemyPop", "UseSkillSound"}, 2},
      {false, true, {}, 2},
      {true, false, {"ButtonSound", "ButtonSound", "Denied", "EnemyPop", "UseSkillSound"}, 0},
      {false, false, {}, 0},
  };
  for (const Case& c : cases) {
    PlayerStats.phoneSoundOnOff = c.sound;
    PlayerStats.phoneVibrateOnOff = c.vibrate;
    const int before = engine.services.vibrationCount;
    buttons->PlayButtonSound();
    buttons->ButtonSound();
    buttons->DeniedButtonSound();
    buttons->PlayPopSound();
    buttons->PlayUseSkillSound();
    EXPECT_EQ(Played(), c.clips) << "sound " << c.sound << " vibrate " << c.vibrate;
    EXPECT_EQ(engine.services.vibrationCount - before, c.vibrations);
  }
  EXPECT_EQ(SoundAttachToButton::instance.Get(), buttons);
}

TEST_F(SoundManagerTest, AClipThatCannotLoadPlaysNothing) {
  class NoPop : public engine::RecordingAudioDevice {
   public:
    bool LoadClip(const std::string& name, const engine::ClipMix&) override { return name != "EnemyPop"; }
  };
  NoPop* device = engine.services.Own(std::make_unique<NoPop>());
  engine.services.audio = device;
  engine::GameObject& again = engine.CreateObject("SoundManager2");
  again.AddComponent<engine::AudioSource>();
  again.AddComponent<SoundManager>();
  engine.Frame(1.0 / 60);
  SoundManager::PlaySound("Pop");
  SoundManager::PlaySound("Shoot");
  ASSERT_EQ(device->plays.size(), 1u);
  EXPECT_EQ(device->plays[0].clip, "PlayerShoot");
  EXPECT_EQ(device->plays[0].sourceId, again.GetComponent<engine::AudioSource>()->sourceId())
      << "the latest sound manager's source plays";
}

}  // namespace
