#include "game/feedback/theme_music.h"

#include <array>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/state/dev_options.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"

namespace {

// Each theme's level under the sound effects. The files share one loudness; the battle's sits a
// little lower, as the shots and pops fill the mix there, so every scene comes out at one
// loudness (the scene mix tests measure it).
struct ThemeLevel {
  std::string_view theme;
  float level;
};
constexpr std::array<ThemeLevel, 3> kLevels{{
    {ThemeMusic::kMenuTheme, 1.00f},
    {ThemeMusic::kBattleTheme, 0.90f},
    {ThemeMusic::kBossTheme, 1.00f},
}};

float LevelOf(std::string_view theme) {
  for (const ThemeLevel& t : kLevels)
    if (t.theme == theme) return t.level;
  return 1.0f;
}

}  // namespace

std::string_view ThemeMusic::ForScene(std::string_view scenePath) {
  if (scenePath == LevelFinishTrueFalse.sceneMain || scenePath == LevelFinishTrueFalse.sceneHowToPlay)
    return kMenuTheme;
  if (scenePath == LevelFinishTrueFalse.sceneGame) return kBattleTheme;
  return {};
}

void ThemeMusic::Play(std::string_view theme) {
  ThemeMusic* live = instance.Get();
  if (live && live->theme_ != theme) live->Switch(theme);
}

std::string_view ThemeMusic::Playing() {
  const ThemeMusic* live = instance.Get();
  return live ? std::string_view(live->theme_) : std::string_view();
}

void ThemeMusic::Awake() {
  instance = engine::GameObject::HandleOf(this);
  // Logged as every scene is built, the theme continued or not, so a replay that starts or ends
  // with this scene logs it the same way.
  Switch(ForScene(engine().ActiveScene()));
}

void ThemeMusic::Switch(std::string_view theme) {
  theme_ = std::string(theme);
  engine().services.audio->PlayMusic(theme_, LevelOf(theme_), kCrossFadeSeconds);
  if (theme_.empty())
    game::Events().Write(engine(), "music", {{"theme", engine::EventLog::Null{}}});
  else
    game::Events().Write(engine(), "music", {{"theme", theme_}});
}

void ThemeMusic::Update() {
  // The music follows the sound manager's audio source: its pause, its volume, its mute.
  const auto* source = gameObject().GetComponent<engine::AudioSource>();
  float volume = PlayerStats.phoneSoundOnOff ? 1.0f : 0.0f;
  if (source) volume *= source->mute ? 0.0f : source->volume * (source->paused ? kPausedVolume : 1.0f);
  if (volume == volume_) return;
  volume_ = volume;
  engine().services.audio->SetMusicVolume(volume, kVolumeRampSeconds);
}
