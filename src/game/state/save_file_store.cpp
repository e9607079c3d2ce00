#include "game/state/save_file_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "platform/file_io.h"
#include "game/state/save_data_xml.h"
#include "game/state/save_last_good_copy.h"

namespace {

std::string ErrorText(int err) { return std::strerror(err); }

}  // namespace

SaveLog SaveLog::Console() {
  return {[](std::string_view line) { std::cout << line << std::endl; },
          [](std::string_view line) { std::cerr << line << std::endl; }};
}

// path_ is built from directory_, because the parameter has already been moved from; this relies
// on directory_ being declared before path_. With saves and slot the path is saves/slot.save.
SaveFileStore::SaveFileStore(std::string dataDirectory, std::string saveName, SaveLog log)
    : directory_(std::move(dataDirectory)), path_(directory_ + "/" + saveName + ".save"), log_(std::move(log)) {}

SaveFileStore::ReadResult SaveFileStore::Read() const {
  platform::RemoveStaleTempFiles(path_);
  platform::RemoveStaleTempFiles(last_good_copy::PathFor(path_));
  ReadResult result;
  std::string bytes;
  platform::ReadFailure failure;
  std::string why;
  if (platform::ReadWholeFile(path_, bytes, &failure)) {
    if (auto save = SaveDataFromXml(bytes, &why)) {
      result.status = ReadStatus::Loaded;
      result.data = std::move(*save);
      if (log_.info) log_.info("Loaded");
      return result;
    }
  } else if (failure.err == ENOENT) {
    return result;
  } else {
    why = failure.what;
  }

  result.status = ReadStatus::Unreadable;
  if (failure.notRegular) {
    // A FIFO or device is not the game's bytes to move; the next write replaces the name.
    if (log_.error)
      log_.error("Save file " + path_ + " could not be read (" + why + "); left it alone and " + Fallback(result) + ".");
    return result;
  }
  int moveErr = 0;
  result.setAsidePath = platform::MoveAsideNumbered(path_, ".unreadable", &moveErr);
  const std::string moved = result.setAsidePath.empty()
                                ? " and could not be moved aside (" + ErrorText(moveErr) + ")"
                                : "; moved it to " + result.setAsidePath;
  if (log_.error) log_.error("Save file " + path_ + " could not be read (" + why + ")" + moved + " and " + Fallback(result) + ".");
  return result;
}

// After the save did not read: the last good copy, else a new game. Says which.
std::string SaveFileStore::Fallback(ReadResult& result) const {
  last_good_copy::Read copy = last_good_copy::Load(path_);
  if (copy.data) {
    result.status = ReadStatus::Restored;
    result.data = std::move(*copy.data);
    return "loaded its last good copy";
  }
  if (copy.missing) return "started from a new game";
  // Kept under a name of its own, so the next write's copy does not replace its bytes.
  const std::string aside = platform::MoveAsideNumbered(last_good_copy::PathFor(path_), ".unreadable");
  return "started from a new game; its last good copy did not read either (" + copy.why + ")" +
         (aside.empty() ? "" : " and was moved to " + aside);
}

bool SaveFileStore::Write(const SaveData& save, std::string* error) const {
  std::string why;
  if (!platform::MakeDirectories(directory_, &why) || !last_good_copy::Keep(path_, &why) ||
      !platform::WriteFileAtomically(path_, SaveDataToXml(save), &why)) {
    if (log_.error)
      log_.error("Could not save the game to " + path_ + " (" + why + "); the previous save file is unchanged.");
    if (error) *error = why;
    return false;
  }
  if (log_.info) log_.info("Saved");
  return true;
}

bool SaveFileStore::Delete() const {
  int err = 0;
  if (!platform::RemoveFile(path_, &err)) {
    if (err != ENOENT && log_.error) log_.error("Could not delete " + path_ + ": " + ErrorText(err));
    return false;
  }
  platform::RemoveFile(last_good_copy::PathFor(path_));
  platform::SyncFolder(directory_);
  if (log_.info) log_.info("Deleted");
  return true;
}
