#pragma once
// Whether a path names one of the files the game keeps in its data folder.

#include <string>
#include <vector>

namespace app {

// Name prefixes of the game's files in the data folder: the save file, the leaderboard, the
// online credentials and the preferences, with their temporary and set-aside copies ("<name>.tmp-<pid>", "<name>.unreadable-<n>", …).
std::vector<std::string> OwnedFileNames();

// True when `path`, through any symbolic link, relative path or hard link, is or would create
// one of the game's files in `dataDirectory`. The event log must never be opened on one: opening
// it truncates the file before the game has read it.
bool NamesAnOwnedFile(const std::string& path, const std::string& dataDirectory);

}  // namespace app
