#pragma once
// Small POSIX file helpers: whole-file reads, crash-safe replacement, mkdir -p, the data folder.

#include <string>
#include <string_view>

namespace engine {

// False when the file cannot be opened or read; `err` (if given) gets errno.
bool ReadWholeFile(const std::string& path, std::string& out, int* err = nullptr);

// Writes a temporary file beside `path`, flushes it and renames it over `path`, so a crash or a
// full disk leaves the previous file whole. False, with `error` set, when it fails.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error = nullptr);

// Flushes a folder after a file in it was created, renamed or removed, so the change survives a
// power cut; in the browser this also writes the data folder back to the browser's storage.
void SyncFolder(const std::string& dir);

// Moves `from` to `to` unless `to` exists; false with errno EEXIST when it does.
bool RenameNoReplace(const std::string& from, const std::string& to);

// Creates the folder and its missing parents. True when it exists afterwards.
bool MakeDirectories(const std::string& dir, std::string* error = nullptr);

// "$XDG_DATA_HOME/<appName>" or "$HOME/.local/share/<appName>"; empty when neither is known.
std::string DefaultDataFolder(std::string_view appName);

}  // namespace engine
