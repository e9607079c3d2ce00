#pragma once
// What runs that were cut off (killed, crashed, the machine switched off) leave behind: the
// temporary files of the game's writes in its data folder, its replays and its screenshots, and
// the scratch folders of replay processes. Removed at start; a copy of the game that is still
// running keeps its own.

#include <string>

namespace app {

void RemoveLeftoverFiles(const std::string& dataDirectory);

// A folder of its own for a replay's save manager, named by this process so that a later start
// can tell when it is left over. Empty when none can be made.
std::string MakeReplayScratchFolder();

}  // namespace app
