#include "game/scenes/menu/settings.h"

#include <array>
#include <string>

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/state/player_stats.h"
#include "game/state/preferences_file.h"
#include "game/state/save_manager.h"

namespace {

// Switch 1 … 4, in the order of the page, kept in the save.
constexpr std::array kSettingFields{&PlayerStatsRecord::phoneVibrateOnOff, &PlayerStatsRecord::phoneSoundOnOff,
                                    &PlayerStatsRecord::howToPlayOnOff, &PlayerStatsRecord::googlePlayOnOff};
constexpr std::array<const char*, 4> kSettingNames{"phoneVibrateOnOff", "phoneSoundOnOff", "howToPlayOnOff",
                                                   "googlePlayOnOff"};
// Switch 5 and 6, kept in the preferences file.
constexpr std::array kPreferenceFields{&PreferencesRecord::colourAidOnOff, &PreferencesRecord::reducedFlashOnOff};
constexpr std::array<const char*, 2> kPreferenceNames{"colourAidOnOff", "reducedFlashOnOff"};

void Draw(bool on, const Settings::Object& buttonOn, const Settings::Object& buttonOff, const Settings::Object& extra) {
  SetActive(buttonOff, !on);
  SetActive(buttonOn, on);
  SetActive(extra, on);
}

}  // namespace

void Settings::Start() {
  const PlayerStatsRecord& p = PlayerStats;
  LoadButtonsOnStart(p.phoneVibrateOnOff, vibrationOn, vibrationOff, placeholder);
  LoadButtonsOnStart(p.phoneSoundOnOff, soundOn, soundOff, placeholder);
  LoadButtonsOnStart(p.howToPlayOnOff, howToPlayOn, howToPlayOff, howToPlayButton);
  LoadButtonsOnStart(p.googlePlayOnOff, googlePlayOn, googlePlayOff, placeholder);
  LoadButtonsOnStart(Preferences.colourAidOnOff, colourAidOn, colourAidOff, placeholder);
  LoadButtonsOnStart(Preferences.reducedFlashOnOff, reducedFlashOn, reducedFlashOff, placeholder);
}

void Settings::LoadButtonsOnStart(bool buttonPhase, const Object& buttonOn, const Object& buttonOff,
                                  const Object& extraButton) {
  Draw(buttonPhase, buttonOn, buttonOff, extraButton);
  SaveManager::saveAfterAction = true;
}

void Settings::PhoneVibrationOnOff() {
  ChangeButtonPhase(PlayerStats.phoneVibrateOnOff, vibrationOn, vibrationOff, placeholder, 1);
}
void Settings::PhoneSoundOnOff() { ChangeButtonPhase(PlayerStats.phoneSoundOnOff, soundOn, soundOff, placeholder, 2); }
void Settings::HowToPlayOnOff() {
  ChangeButtonPhase(PlayerStats.howToPlayOnOff, howToPlayOn, howToPlayOff, howToPlayButton, 3);
}
void Settings::GooglePlayOnOff() {
  ChangeButtonPhase(PlayerStats.googlePlayOnOff, googlePlayOn, googlePlayOff, placeholder, 4);
}
void Settings::ColourAidOnOff() { ChangeButtonPhase(Preferences.colourAidOnOff, colourAidOn, colourAidOff, placeholder, 5); }
void Settings::ReducedFlashOnOff() {
  ChangeButtonPhase(Preferences.reducedFlashOnOff, reducedFlashOn, reducedFlashOff, placeholder, 6);
}

void Settings::ChangeButtonPhase(bool buttonPhase, const Object& buttonOn, const Object& buttonOff,
                                 const Object& extraButton, int buttonNumber) {
  const bool now = !buttonPhase;
  Draw(now, buttonOn, buttonOff, extraButton);
  const auto saved = static_cast<std::size_t>(buttonNumber - 1);
  const std::size_t preference = saved - kSettingFields.size();
  if (buttonNumber >= 1 && saved < kSettingFields.size()) {
    PlayerStats.*kSettingFields[saved] = now;
    game::Events().Write(engine(), "setting", {{"name", kSettingNames[saved]}, {"on", now}});
  } else if (buttonNumber >= 1 && preference < kPreferenceFields.size()) {
    Preferences.*kPreferenceFields[preference] = now;
    game::Events().Write(engine(), "setting", {{"name", kPreferenceNames[preference]}, {"on", now}});
    std::string error;
    if (!preferences_file::Write(engine().services.dataDirectory, Preferences, &error))
      engine().services.WriteFailed("preferences", error);
  }
  SaveManager::saveAfterAction = true;
}
