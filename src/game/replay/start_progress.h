#pragma once
// Whether a recorded level battle starts where a real game could start one, and where that is in
// the player's progress. An online board credits a win only from such a start.

#include <string>

namespace game {

// Where a level battle stands in its game's progress.
struct StartProgress {
  int slot = 0;          // 1..8
  int cycle = 0;         // rounds of all eight slots completed before it
  long long passes = 0;  // first wins before it: 8 * cycle + slot - 1
};

// Reads the records as a replay's starting values left them (after RestoreStartState, before the
// battle scene is built) and changes nothing. True when a real game could start this battle: the
// slot is the first one its game has not passed in this cycle, the level numbers, the passed
// count and the difficulty bases agree with each other, the per-level values are those every
// level start leaves (or a dying ship's), and no development switch is on. Otherwise false, with the first value
// that could not be.
bool RealGameCouldStart(StartProgress& out, std::string& why);

}  // namespace game
