#include "game/state/preferences_file.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdio>
#include <sstream>

#include "platform/file_io.h"

namespace preferences_file {

namespace {

constexpr const char* kRootName = "Preferences";

struct Element {
  const char* name;
  bool PreferencesRecord::*field;
};
constexpr Element kElements[] = {
    {"colourAidOnOff", &PreferencesRecord::colourAidOnOff},
    {"reducedFlashOnOff", &PreferencesRecord::reducedFlashOnOff},
};

}  // namespace

std::string PathIn(const std::string& dataDirectory) { return dataDirectory + "/" + std::string(kFileName); }

std::string ToXml(const PreferencesRecord& p) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child(kRootName);
  for (const Element& e : kElements) root.append_child(e.name).text().set(p.*e.field ? "true" : "false");
  std::ostringstream out;
  doc.save(out, "  ");
  return out.str();
}

std::optional<PreferencesRecord> FromXml(std::string_view text, std::string* why) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    if (why) *why = std::string("not XML: ") + parsed.description();
    return std::nullopt;
  }
  const pugi::xml_node root = doc.child(kRootName);
  if (!root) {
    if (why) *why = std::string("no ") + kRootName + " element";
    return std::nullopt;
  }
  PreferencesRecord p;
  for (const Element& e : kElements) {
    const pugi::xml_node node = root.child(e.name);
    if (!node) continue;
    const std::string value = node.text().get();
    if (value != "true" && value != "false") {
      if (why) *why = std::string(e.name) + " is neither true nor false";
      return std::nullopt;
    }
    p.*e.field = value == "true";
  }
  return p;
}

PreferencesRecord Read(const std::string& dataDirectory) {
  const std::string path = PathIn(dataDirectory);
  std::string bytes;
  platform::ReadFailure failure;
  if (!platform::ReadWholeFile(path, bytes, &failure)) {
    if (failure.err != ENOENT) std::fprintf(stderr, "bubble-siege: %s: %s; colour symbols and reduced flashing are off\n",
                                            path.c_str(), failure.what.c_str());
    return {};
  }
  std::string why;
  if (std::optional<PreferencesRecord> p = FromXml(bytes, &why)) return *p;
  std::fprintf(stderr, "bubble-siege: %s does not read (%s); colour symbols and reduced flashing are off\n", path.c_str(),
               why.c_str());
  return {};
}

bool Write(const std::string& dataDirectory, const PreferencesRecord& p, std::string* error) {
  std::string why;
  if (platform::WriteFileAtomically(PathIn(dataDirectory), ToXml(p), &why)) return true;
  std::fprintf(stderr, "bubble-siege: the settings were not saved: %s\n", why.c_str());
  if (error) *error = why;
  return false;
}

}  // namespace preferences_file
