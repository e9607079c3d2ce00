/*
 * Converts single save values to text and back. FormatSaveFloat checks its short form by parsing
 * it again, so formatter and parser must stay in step. The parsers trim XML white space, need the
 * whole remaining text to match and return nothing otherwise; XmlSafeSaveString never fails and
 * instead drops what it cannot keep.
 */
#include "game/state/save_value_text.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

std::string_view TrimXmlSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal mantissa with optional sign and exponent, as the schema allows; no hex, no "inf".
bool IsDecimalFloat(std::string_view s) {
  // At least one digit is needed before or after the point: 5. and .5 pass, a lone point does not,
  // and 1e fails for want of exponent digits.
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

// strtof follows the process locale; the file always uses a point.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

std::string GeneralFormat(float value, int precision) {
  char buf[32];
#ifdef __cpp_lib_to_chars
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
  std::string text(buf, res.ptr);
#else
  // The browser build's libc++ has no floating-point to_chars; %G is the same format, and the
  // game never leaves the C locale.
  const int n = std::snprintf(buf, sizeof buf, "%.*G", precision, static_cast<double>(value));
  std::string text(buf, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof buf) - 1)));
#endif
  // to_chars writes a small e, so this gives both branches the same capital E, as in 1E+10.
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

}  // namespace

std::string FormatSaveFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  std::string shortText = GeneralFormat(value, 7);
  // Seven digits are kept if they read back to the same float. 16777216 would become 1.677722E+07,
  // which reads as 16777220, so it is written with nine digits, enough for any float.
  if (ParseSaveFloat(shortText) == value) return shortText;
  return GeneralFormat(value, 9);
}

std::optional<float> ParseSaveFloat(std::string_view text) {
  text = TrimXmlSpace(text);
  if (text == "INF" || text == "+INF") return std::numeric_limits<float>::infinity();
  if (text == "-INF") return -std::numeric_limits<float>::infinity();
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  // strtof would also take hex, inf or just the start of a text such as 12x, so the form is
  // checked first.
  if (!IsDecimalFloat(text)) return std::nullopt;
  // Out of range gives infinity or zero, as a schema reader does.
  const std::string terminated(text);
  return strtof_l(terminated.c_str(), nullptr, CLocale());
}

std::optional<int> ParseSaveInt(std::string_view text) {
  text = TrimXmlSpace(text);
  // from_chars refuses a plus sign, so it is removed here. The digit test keeps +-5 from turning
  // into a valid -5.
  if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) text.remove_prefix(1);
  int value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec != std::errc{} || res.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string XmlSafeSaveString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
      if (lead == '\r') {
        out += '\n';
        i += (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        continue;
      }
      if (lead >= 0x20 || lead == '\t' || lead == '\n') out += static_cast<char>(lead);
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) {
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte. For 0xC3 0xA9 the length is 2, the mask 0x1F leaves
    // 3, and the loop gives 3 * 64 + 41 = 233.
    char32_t cp = lead & (0x7F >> length);
    bool ok = true;
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Smallest code point for each length; 0xC0 0x80 decodes to 0, below 0x80, so this overlong
    // form is dropped.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    ok = ok && cp >= kShortest[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) && cp != 0xFFFE &&
         cp != 0xFFFF;
    if (ok) out.append(text.substr(i, length));
    // After a bad sequence only the lead byte is skipped, so a valid character right behind it is
    // still kept.
    i += ok ? length : 1;
  }
  return out;
}

std::optional<bool> ParseSaveBool(std::string_view text) {
  text = TrimXmlSpace(text);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}
