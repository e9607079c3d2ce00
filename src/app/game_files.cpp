/*
 * Locates the installed data folder and checks that it is complete. ExecutableFolder supplies the
 * starting point, and FindGameFiles tries two places relative to it.
 */
#include "app/game_files.h"

#include <filesystem>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

std::optional<GameFiles> FindGameFiles(const std::string& executableFolder, std::string& error) {
  const fs::path exe(executableFolder);
  // Normalising works on the text alone: "/opt/bin" gives "/opt/share/bubble-siege" first.
  const fs::path places[] = {(exe / ".." / "share" / "bubble-siege").lexically_normal(),
                             (exe / "share" / "bubble-siege").lexically_normal()};
  std::error_code ec;
  for (const fs::path& place : places) {
    if (!fs::is_directory(place, ec)) continue;
    GameFiles files{place.string()};
    // The first folder that exists decides: if it is incomplete, the search fails instead of
    // trying the second.
    if (!fs::is_directory(files.Sounds(), ec)) {
      error = "the game's sounds are missing: no folder " + files.Sounds();
      return std::nullopt;
    }
    if (!fs::is_regular_file(files.WindowIcon(), ec)) {
      error = "the game's icon is missing: no file " + files.WindowIcon();
      return std::nullopt;
    }
    return files;
  }
  error = "the game's files are missing: neither " + places[0].string() + " nor " + places[1].string() + " exists";
  return std::nullopt;
}

std::string ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // With no readable link the search starts from the working directory.
  if (ec) return ".";
  return exe.parent_path().string();
}

}  // namespace app
