#pragma once
// A player's secret: 256 random bits from the operating system, handed out once as hex; the
// board keeps only its SHA-256 and compares digests in constant time.

#include <optional>
#include <string>
#include <string_view>

namespace board {

// 64 lower-case hex digits; nullopt when the system has no randomness to give.
std::optional<std::string> NewSecret();
std::string Sha256Hex(std::string_view bytes);
// Equal digests, in a time that does not depend on where they differ.
bool SameDigest(std::string_view a, std::string_view b);

}  // namespace board
