#pragma once
// ThemeMusic: the music of the scene the sound manager sits in. The menu, the battle and the
// boss fight each have a theme; a change cross-fades, the pause dips the music, and the sound
// switch silences it.

#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "game/state/process_statics.h"

class ThemeMusic : public engine::Behaviour {
 public:
  static constexpr std::string_view kMenuTheme = "MenuTheme";
  static constexpr std::string_view kBattleTheme = "BattleTheme";
  static constexpr std::string_view kBossTheme = "BossTheme";
  static constexpr float kCrossFadeSeconds = 0.5f;
  // While the game is paused the music goes on this much quieter, as the paused sounds wait.
  static constexpr float kPausedVolume = 0.3f;
  static constexpr float kVolumeRampSeconds = 0.25f;

  // The live one: the latest built.
  static inline engine::Handle<ThemeMusic> instance;

  // The theme a scene opens with; none for a scene without music (the loading screen).
  static std::string_view ForScene(std::string_view scenePath);
  // Changes to `theme` (empty: the music fades out); a theme already playing goes on.
  static void Play(std::string_view theme);
  // The theme playing now; empty when none does.
  static std::string_view Playing();

  void Awake() override;
  void Update() override;

 private:
  void Switch(std::string_view theme);
  std::string theme_;
  float volume_ = -1.0f;  // the volume last handed to the device
};

inline const StaticsReset kThemeMusicReset{[] { ThemeMusic::instance.Reset(); }};
