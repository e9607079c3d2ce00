#include "app/leftover_files.h"

#include <unistd.h>

#include <cstdlib>

#include "app/owned_files.h"
#include "game/replay/replay_library.h"
#include "platform/file_io.h"

namespace app {

namespace {
// "$TMPDIR/bubble-siege-replay-<pid>-XXXXXX".
std::string ScratchPrefix() {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/bubble-siege-replay-";
}
}  // namespace

void RemoveLeftoverFiles(const std::string& dataDirectory) {
  // The data folder may hold the player's own files too: only the game's are looked at there.
  for (const std::string& name : OwnedFileNames()) platform::RemoveStaleTempFilesIn(dataDirectory, name);
  for (const std::string& folder : {game::ReplayFolder(dataDirectory), dataDirectory + "/screenshots"})
    platform::RemoveStaleTempFilesIn(folder);
#ifndef __EMSCRIPTEN__
  platform::RemoveDeadProcessFolders(ScratchPrefix());
#endif
}

std::string MakeReplayScratchFolder() {
  std::string pattern = ScratchPrefix() + std::to_string(::getpid()) + "-XXXXXX";
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace app
