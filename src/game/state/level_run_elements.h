#pragma once
// The per-run values in one table: the LevelRun flags and the per-level fields of the shared
// records, each with its name, where it lives, whether the level button clears it and how a
// replay holds it. The level button's reset, a replay's starting values and the tests' reset
// all walk this table, so a new per-run value is one row.

#include <span>
#include <string_view>
#include <variant>

#include "game/state/process_statics.h"

template <class T>
struct RunField {
  T* value;
  T launch;  // its value when the program starts
};

enum class AtLevelButton { Kept, Cleared };
// Added: a replay recorded before the row was carried lacks it and starts the battle from the
// launch value, as the build that recorded it replayed it.
enum class InReplay { Always, Added };

struct LevelRunElement {
  std::string_view name;
  std::variant<RunField<int>, RunField<float>, RunField<bool>> field;
  AtLevelButton atLevelButton;
  InReplay inReplay;
};

std::span<const LevelRunElement> LevelRunElements();

void SetToLaunchValue(const LevelRunElement& element);

inline const StaticsReset kLevelRunReset{[] {
  for (const LevelRunElement& element : LevelRunElements()) SetToLaunchValue(element);
}};
