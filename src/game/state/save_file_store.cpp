#include "game/state/save_file_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "platform/file_io.h"
#include "game/state/save_data_xml.h"

namespace {

std::string ErrorText(int err) { return std::strerror(err); }

}  // namespace

SaveLog SaveLog::Console() {
  return {[](std::string_view line) { std::cout << line << std::endl; },
          [](std::string_view line) { std::cerr << line << std::endl; }};
}

SaveFileStore::SaveFileStore(std::string dataDirectory, std::string saveName, SaveLog log)
    : directory_(std::move(dataDirectory)), path_(directory_ + "/" + saveName + ".save"), log_(std::move(log)) {}

SaveFileStore::ReadResult SaveFileStore::Read() const {
  platform::RemoveStaleTempFiles(path_);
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
      log_.error("Save file " + path_ + " could not be read (" + why + "); left it alone and started from a new game.");
    return result;
  }
  int moveErr = 0;
  result.setAsidePath = platform::MoveAsideNumbered(path_, ".unreadable", &moveErr);
  if (!result.setAsidePath.empty()) {
    if (log_.error)
      log_.error("Save file " + path_ + " could not be read (" + why + "); moved it to " + result.setAsidePath +
                 " and started from a new game.");
  } else if (log_.error) {
    log_.error("Save file " + path_ + " could not be read (" + why + ") and could not be moved aside (" +
               ErrorText(moveErr) + "); started from a new game.");
  }
  return result;
}

bool SaveFileStore::Write(const SaveData& save) const {
  std::string error;
  if (!platform::MakeDirectories(directory_, &error) ||
      !platform::WriteFileAtomically(path_, SaveDataToXml(save), &error)) {
    if (log_.error)
      log_.error("Could not save the game to " + path_ + " (" + error + "); the previous save file is unchanged.");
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
  platform::SyncFolder(directory_);
  if (log_.info) log_.info("Deleted");
  return true;
}
