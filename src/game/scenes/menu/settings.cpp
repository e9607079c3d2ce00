#include "game/scenes/menu/settings.h"

#include <array>

#include "game/state/player_stats.h"
#include "game/state/save_manager.h"

namespace {

// Switch 1 … 4, in the order of the page.
constexpr std::array kSettingFields{&PlayerStatsRecord::phoneVibrateOnOff, &PlayerStatsRecord::phoneSoundOnOff,
                                    &PlayerStatsRecord::howToPlayOnOff, &PlayerStatsRecord::googlePlayOnOff};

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

void Settings::ChangeButtonPhase(bool buttonPhase, const Object& buttonOn, const Object& buttonOff,
                                 const Object& extraButton, int buttonNumber) {
  const bool now = !buttonPhase;
  Draw(now, buttonOn, buttonOff, extraButton);
  if (buttonNumber >= 1 && buttonNumber <= static_cast<int>(kSettingFields.size()))
    PlayerStats.*kSettingFields[static_cast<std::size_t>(buttonNumber - 1)] = now;
  SaveManager::saveAfterAction = true;
}
