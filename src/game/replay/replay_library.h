#pragma once
// The kept replays in the data folder's `replays/`: writing one, keeping the newest 20, listing
// them, and reading one back with every check.

#include <string>
#include <vector>

#include "engine/replay.h"

namespace game {

inline constexpr int kKeptReplays = 20;
inline constexpr const char* kReplayExtension = ".bsreplay";

std::string ReplayFolder(const std::string& dataDirectory);

// Writes the replay as a new file (named by its date, so names sort oldest first) and removes the
// oldest beyond the kept number. Returns the path, or empty (with `error`) when it fails.
std::string SaveReplay(const std::string& dataDirectory, const engine::Replay& replay, std::string& error);

struct ReplayEntry {
  std::string path;
  bool readable = false;
  engine::Replay replay;     // the header's summary (never the frames); only when readable
  double seconds = 0;        // the battle's length
  std::string why;           // when not readable
  bool olderFormat = false;  // a replay of the format before summaries: it plays, but lists no summary
};
// Newest first. Reads only each file's header, so a long list of long replays costs little.
std::vector<ReplayEntry> ListReplays(const std::string& dataDirectory);

// Reads and checks a replay file: the format, then the game version and the battle scene.
// False, with a one-line reason, when it is refused.
bool LoadReplay(const std::string& path, engine::Replay& out, std::string& why);

}  // namespace game
