#pragma once
// Where the game's own read-only files are (sounds, window icon): "../share/bubble-siege" from
// the executable once installed, else "share/bubble-siege" beside it in the build folder.

#include <optional>
#include <string>

namespace app {

struct GameFiles {
  std::string folder;
  std::string Sounds() const { return folder + "/sounds"; }
  std::string WindowIcon() const { return folder + "/icon.bmp"; }
};

// Empty with `error` set to one line naming what is missing when neither place holds them all.
std::optional<GameFiles> FindGameFiles(const std::string& executableFolder, std::string& error);

// The folder of the running executable, symbolic links resolved.
std::string ExecutableFolder();

}  // namespace app
