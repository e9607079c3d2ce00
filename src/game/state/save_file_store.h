#pragma once
// The save file on disk: "<dataDirectory>/<saveName>.save", replaced atomically on every write.

#include <functional>
#include <string>
#include <string_view>

#include "game/state/save_data.h"

// Where the store's messages go: `info` for "Loaded", "Saved", "Deleted", `error` for failures.
struct SaveLog {
  std::function<void(std::string_view)> info;
  std::function<void(std::string_view)> error;
  static SaveLog Console();  // stdout and stderr
};

class SaveFileStore {
 public:
  SaveFileStore(std::string dataDirectory, std::string saveName, SaveLog log = SaveLog::Console());

  const std::string& Path() const { return path_; }

  // Restored: the save did not read and its last good copy did.
  enum class ReadStatus { Loaded, NoFile, Unreadable, Restored };
  struct ReadResult {
    ReadStatus status = ReadStatus::NoFile;
    SaveData data;
    std::string setAsidePath;  // where an unreadable file was moved; empty if it could not be moved
  };
  // An unreadable file is moved to "<path>.unreadable-<n>" (never over an earlier one), and the
  // last good copy is loaded instead; when that does not read either, it is set aside too and
  // the game runs on its defaults. The next write starts a fresh file without losing old bytes.
  // A path that is not a regular file (a FIFO, a device) is unreadable and left where it is.
  ReadResult Read() const;

  // Keeps the file there now as the last good copy, then writes a temporary file beside the
  // save, flushes it and renames it over the save, so a crash or a full disk leaves the previous
  // file whole. False, with a message (in `error` too when given), when it fails.
  bool Write(const SaveData& save, std::string* error = nullptr) const;

  // True if a file was there and is gone; its last good copy goes with it.
  bool Delete() const;

 private:
  std::string Fallback(ReadResult& result) const;
  std::string directory_;
  std::string path_;
  SaveLog log_;
};
