#include "game/state/save_last_good_copy.h"

#include <cerrno>

#include "game/state/save_data_xml.h"
#include "platform/file_io.h"

namespace last_good_copy {

std::string PathFor(const std::string& savePath) { return savePath + ".last-good"; }

bool Keep(const std::string& savePath, std::string* error) {
  std::string bytes;
  if (!platform::ReadWholeFile(savePath, bytes) || !SaveDataFromXml(bytes)) return true;
  const std::string copy = PathFor(savePath);
  std::string kept;
  // Several writes of the same state keep the copy as it is.
  if (platform::ReadWholeFile(copy, kept) && kept == bytes) return true;
  return platform::WriteFileAtomically(copy, bytes, error);
}

Read Load(const std::string& savePath) {
  Read result;
  std::string bytes;
  platform::ReadFailure failure;
  if (!platform::ReadWholeFile(PathFor(savePath), bytes, &failure)) {
    result.missing = failure.err == ENOENT;
    result.why = failure.what;
    return result;
  }
  result.data = SaveDataFromXml(bytes, &result.why);
  return result;
}

}  // namespace last_good_copy
