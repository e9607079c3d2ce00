#pragma once
// What a recorded battle starts from, held to what the game itself can have: a replay file that
// passes its format's checks may still carry values no run ever had (a slot of 1000, a game time
// of -1e300, a counter at the int limit), and those must be refused, not played.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
struct Replay;
}

namespace game {

// The screen, the time scale and the clocks. False, with a one-line reason, when the game could
// never have had them.
bool CheckReplayClocks(const engine::Replay& replay, std::string& why);

// The starting values the save file leaves out, once read: integers within the save loader's
// range (kSaveIntLimit), floats finite as the loader wants them, the slot 0 to 8 and the
// practice boss none or one of the boss table. False, with a one-line reason, at the first that is not.
using StartValueRead = std::pair<std::string_view, std::variant<int, float, bool>>;
bool CheckStartValues(const std::vector<StartValueRead>& values, std::string& why);

}  // namespace game
