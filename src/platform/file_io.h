#pragma once
// Small POSIX file helpers: whole-file reads, crash-safe replacement, mkdir -p, the data folder.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Far above any file the game writes; a larger one is not the game's.
inline constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

struct ReadFailure {
  int err = 0;              // errno; EFBIG when the file is too large
  bool notRegular = false;  // a folder, FIFO, device or socket: not to be moved or read
  std::string what;         // one line for a message
};

// Reads a regular file of at most kMaxReadBytes. False when it is missing, not a regular file,
// too large or cannot be read, with the reason in `failure`. Never blocks on a FIFO.
bool ReadWholeFile(const std::string& path, std::string& out, ReadFailure* failure = nullptr);

// The first `maxBytes` of a regular file (all of a shorter one), as ReadWholeFile reads it.
bool ReadFileStart(const std::string& path, std::size_t maxBytes, std::string& out, ReadFailure* failure = nullptr);

// Writes a temporary file "<path>.tmp-<pid>" beside `path`, flushes it and renames it over
// `path`, so a crash or a full disk leaves the previous file whole. False, with `error` set, when
// it fails. Temporary files that killed processes left beside `path` are removed first.
// `mode` is the new file's permission bits (0600: for the owner's eyes only).
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error = nullptr,
                         unsigned mode = 0644);

// Flushes a folder after a file in it was created, renamed or removed, so the change survives a
// power cut; in the browser this also writes the data folder back to the browser's storage.
void SyncFolder(const std::string& dir);

// Moves `from` to `to` unless `to` exists; false with errno EEXIST when it does.
bool RenameNoReplace(const std::string& from, const std::string& to);

// Removes the file; false with `err` set (ENOENT when there was none) when it is still there.
bool RemoveFile(const std::string& path, int* err = nullptr);

// Removes "<path>.tmp-<pid>" files whose process is gone (a write that was cut off).
void RemoveStaleTempFiles(const std::string& path);
// The same for every "<name>.tmp-<pid>" in `folder` whose name begins with `namePrefix`.
void RemoveStaleTempFilesIn(const std::string& folder, std::string_view namePrefix = {});
// Removes, with what they hold, the folders "<prefix><pid>" and "<prefix><pid>-<anything>"
// whose process is gone.
void RemoveDeadProcessFolders(const std::string& prefix);

// Moves `path` to "<path><suffix>-<n>" with the first n that is free, never over an earlier
// copy. Returns the new name, or empty with `err` set when it could not be moved.
std::string MoveAsideNumbered(const std::string& path, std::string_view suffix, int* err = nullptr);

// Creates the folder and its missing parents. True when it exists afterwards.
bool MakeDirectories(const std::string& dir, std::string* error = nullptr);

// "$XDG_DATA_HOME/<appName>" or "$HOME/.local/share/<appName>"; empty when neither is known.
std::string DefaultDataFolder(std::string_view appName);

}  // namespace platform
