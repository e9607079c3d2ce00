#pragma once
// Text forms of the save file's values: XML-schema int, float and boolean.

#include <optional>
#include <string>
#include <string_view>

// Shortest of seven or nine significant digits that reads back to the same float,
// in the general format: "10000", "1.0001", "2.5", "1E+07", "INF", "NaN".
std::string FormatSaveFloat(float value);

// Any XML-schema float form ("1E+07", "1e7", ".5", "-INF", "NaN"), surrounding whitespace allowed.
std::optional<float> ParseSaveFloat(std::string_view text);
// A decimal integer with optional sign.
std::optional<int> ParseSaveInt(std::string_view text);
// "true", "false", "1" or "0".
std::optional<bool> ParseSaveBool(std::string_view text);

// Loaded ints are held to this magnitude, so the game's own arithmetic on them (twice an attack
// bound, a cycle's +8, counters) stays far from the int limit.
inline constexpr int kSaveIntLimit = 1'000'000'000;

// `text` as an XML 1.0 document can hold it: malformed UTF-8 and characters XML does not allow
// (controls other than tab and line feed, U+FFFE, U+FFFF) are dropped, and a carriage return
// becomes a line feed as an XML reader would read it. Applied on write and on read, so a string
// reads back as it was written.
std::string XmlSafeSaveString(std::string_view text);
