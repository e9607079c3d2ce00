#include "platform/sdl/font_files.h"

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {
std::string MatchFile(FcConfig* config, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return {};
  // Two families: fontconfig tries them in order before its own sans-serif substitutes.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions have to run before FcFontMatch: they add the configuration's rules and the
  // default values that matching relies on.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string file;
  FcChar8* path = nullptr;
  // The path points into match, so it is copied into file before match is destroyed.
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
    file = reinterpret_cast<const char*>(path);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}
}  // namespace

std::optional<FontFiles> FindFontFiles(FcConfig* config, std::string& error) {
  FontFiles files{MatchFile(config, false), MatchFile(config, true)};
  if (files.regular.empty()) {
    error = "no font for the game's text: fontconfig knows no sans-serif font (Debian: install fonts-dejavu-core)";
    return std::nullopt;
  }
  if (files.bold.empty()) files.bold = files.regular;
  return files;
}

std::optional<FontFiles> FindFontFiles(std::string& error) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) {
    error = "no font for the game's text: fontconfig cannot load its configuration";
    return std::nullopt;
  }
  std::optional<FontFiles> files = FindFontFiles(config, error);
  FcConfigDestroy(config);
  return files;
}

}  // namespace platform
