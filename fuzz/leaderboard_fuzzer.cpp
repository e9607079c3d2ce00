// Any bytes as the leaderboard file: no crash, no undefined behaviour, and a board that reads
// is written back so that it reads to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/leaderboard_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<platform::LeaderboardEntry> entries;
  if (!platform::LeaderboardFile::Parse(text, entries)) return 0;
  const std::string written = platform::LeaderboardFile::Format(entries);
  std::vector<platform::LeaderboardEntry> again;
  if (!platform::LeaderboardFile::Parse(written, again) || again != entries) std::abort();
  if (platform::LeaderboardFile::Format(again) != written) std::abort();
  return 0;
}
