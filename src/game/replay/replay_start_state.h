#pragma once
// The values a battle depends on when it starts, as a recorded battle keeps them: the saved
// record, and the process-wide values the save file does not hold.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine_fwd.h"

namespace game {

using StartState = std::vector<std::pair<std::string, std::string>>;

StartState CaptureStartState();
// False, with a one-line reason, when a value is missing, unknown or malformed; nothing is
// changed then.
bool RestoreStartState(const StartState& state, std::string& why);

// Sets up a recorded battle after the replay player has put the clocks back: the save manager
// (its folder should be a scratch one: a replay must never write the player's save), the
// starting values, then the battle scene. False, with a reason, when the replay cannot start.
bool BeginReplayedBattle(engine::Engine& engine, const engine::Replay& replay, std::string& why);

}  // namespace game
