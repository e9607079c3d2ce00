#include "platform/board_protocol.h"

namespace board {

namespace {
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
         c == '-';
}
bool IsDigits(std::string_view s) {
  if (s.empty() || s.size() > 18) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}
}  // namespace

std::string RankPath(std::string_view playerId, int around) {
  return "/v1/players/" + std::string(playerId) + "/rank?around=" + std::to_string(around);
}

bool ValidPlayerName(std::string_view name, std::string& why) {
  if (name.size() < kNameMin || name.size() > kNameMax) {
    why = "A name has " + std::to_string(kNameMin) + " to " + std::to_string(kNameMax) + " characters.";
    return false;
  }
  for (char c : name)
    if (!IsNameCharacter(c)) {
      why = "A name holds only letters, digits, spaces, _ and -.";
      return false;
    }
  if (name.front() == ' ' || name.back() == ' ') {
    why = "A name cannot begin or end with a space.";
    return false;
  }
  return true;
}

bool SplitToken(std::string_view token, std::string& playerId, std::string& secret) {
  const auto dot = token.find('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view id = token.substr(0, dot), s = token.substr(dot + 1);
  if (!IsDigits(id) || s.size() != kSecretHexDigits) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  playerId = id;
  secret = s;
  return true;
}

}  // namespace board
