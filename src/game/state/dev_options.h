#pragma once
// Development and testing switches from the command line (never offered on the game's screens).

#include <string>

#include "engine/event_log.h"

namespace game {

struct DevOptions {
  int level = 0;  // 1..8: start that slot directly
  bool autoplay = false;
  bool campaign = false;  // with autoplay: play on from level to level
  bool invulnerable = false;
  bool headless = false;
  // 0..5: the practice entry, straight to the fight with that boss of the table; -1 for none.
  int boss = -1;
};

inline DevOptions devOptions;

// A practice run pays nothing and writes no save.
inline bool PracticeRun() { return devOptions.boss >= 0; }

// The event log of this run (closed unless --events was given).
inline engine::EventLog& Events() {
  static engine::EventLog log;
  return log;
}

}  // namespace game
