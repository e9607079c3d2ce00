#pragma once
// The last good copy: the save as it was before its latest write, kept beside it as
// "<save>.last-good", so a save damaged on disk costs one write's progress, not all of it.

#include <optional>
#include <string>

#include "game/state/save_data.h"

namespace last_good_copy {

std::string PathFor(const std::string& savePath);

// Called before the save is replaced: when the file there now reads as a save, it becomes the
// copy (written through a temporary file and a rename, as the save is). A save that is missing
// or does not read leaves the copy as it is. False, with `error`, when the copy could not be written.
bool Keep(const std::string& savePath, std::string* error);

struct Read {
  std::optional<SaveData> data;
  bool missing = false;
  std::string why;  // when there is a file and it does not read
};
Read Load(const std::string& savePath);

}  // namespace last_good_copy
