#pragma once
// What the online leaderboard's server and the game agree on: the paths, the limits and the
// rule for a player's name. Both sides include this one header.

#include <cstddef>
#include <string>
#include <string_view>

namespace board {

inline constexpr std::string_view kPlayersPath = "/v1/players";  // POST {"name"}: a new player
inline constexpr std::string_view kMePath = "/v1/me";            // GET: the token's own player
inline constexpr std::string_view kWinsPath = "/v1/wins";        // POST a replay: one win to check
inline constexpr std::string_view kTopPath = "/v1/top";          // GET ?n=N: the best N players
// GET /v1/players/{id}/rank?around=K: a player's place with K neighbours on each side.
std::string RankPath(std::string_view playerId, int around);

inline constexpr int kNameMin = 3;
inline constexpr int kNameMax = 16;
inline constexpr int kTopMax = 100;
inline constexpr int kAroundMax = 10;
// A replay of any real battle is far smaller; a body beyond this is refused unread.
inline constexpr std::size_t kMaxReplayBytes = 1u << 20;

// 3 to 16 ASCII letters, digits, spaces, '_' or '-', neither starting nor ending with a space.
// False with the reason, in words for the player.
bool ValidPlayerName(std::string_view name, std::string& why);

// The secret half of a token: 256 random bits as 64 lower-case hex digits. A token is
// "<player id>.<secret>"; the server keeps only the secret's SHA-256.
inline constexpr std::size_t kSecretHexDigits = 64;
bool SplitToken(std::string_view token, std::string& playerId, std::string& secret);

}  // namespace board
