// The browser has no fontconfig: the page preloads DejaVu Sans at its Debian paths.

#include <filesystem>
#include <system_error>

#include "platform/sdl/font_files.h"

namespace platform {

std::optional<FontFiles> FindFontFiles(std::string& error) {
  FontFiles files{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(files.regular, ec)) {
    error = "no font for the game's text: the page holds no " + files.regular;
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(files.bold, ec)) files.bold = files.regular;
  return files;
}

}  // namespace platform
