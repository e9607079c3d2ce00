#pragma once
// The label fonts, found through fontconfig: a sans and a bold sans, DejaVu Sans preferred.

#include <optional>
#include <string>

struct _FcConfig;

namespace platform {

struct FontFiles {
  std::string regular;
  std::string bold;  // the regular file again when no bold face is installed
};

// Empty with `error` set to one line when no font can be found.
std::optional<FontFiles> FindFontFiles(std::string& error);
// The same against a given fontconfig set-up.
std::optional<FontFiles> FindFontFiles(_FcConfig* config, std::string& error);

}  // namespace platform
