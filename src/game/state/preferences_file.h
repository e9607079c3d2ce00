#pragma once
// The preferences file, "<data folder>/BubbleSiegePreferences.xml": read once at start (a missing
// or damaged file gives the defaults), replaced whole and atomically at every change.

#include <optional>
#include <string>
#include <string_view>

#include "game/state/preferences.h"

namespace preferences_file {

inline constexpr std::string_view kFileName = "BubbleSiegePreferences.xml";

std::string PathIn(const std::string& dataDirectory);

std::string ToXml(const PreferencesRecord& p);
// The record the text holds, or none with the reason. A missing element keeps its default.
std::optional<PreferencesRecord> FromXml(std::string_view text, std::string* why = nullptr);

// What the folder's file holds; the defaults when it is missing or does not read (said on
// standard error then).
PreferencesRecord Read(const std::string& dataDirectory);
// False, with the reason, when the file could not be written; the one there before stays whole.
bool Write(const std::string& dataDirectory, const PreferencesRecord& p, std::string* error = nullptr);

}  // namespace preferences_file
