#pragma once
// The player's accessibility preferences: kept in a file of their own beside the save (so the
// save's elements stay as they are), both off in a new game. They change only how the battle is
// drawn, never the game.

#include "game/state/process_statics.h"

struct PreferencesRecord {
  bool colourAidOnOff = false;     // every bubble colour carries its own symbol
  bool reducedFlashOnOff = false;  // flashes at most three a second, each fading in and out

  friend bool operator==(const PreferencesRecord&, const PreferencesRecord&) = default;
};

inline PreferencesRecord Preferences;
inline const StaticsReset kPreferencesReset{[] { Preferences = {}; }};
