#include "platform/leaderboard_file.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <string_view>

#include "platform/file_io.h"

namespace platform {

namespace {

// Parse wants exactly this line before the first entry; with another text here, boards already on
// disk would read as damaged.
constexpr std::string_view kHeader = "BubbleSiegeLeaderboard 1";

// Tabs and line breaks would split a line.
std::string Clean(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return out;
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto tab = line.find('\t');
    parts.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return parts;
    line.remove_prefix(tab + 1);
  }
}

}  // namespace

std::string LeaderboardFile::Format(const std::vector<LeaderboardEntry>& entries) {
  std::string text(kHeader);
  text += '\n';
  for (const auto& e : entries)
    text += Clean(e.leaderboardId) + '\t' + Clean(e.userId) + '\t' + std::to_string(e.score) + '\t' +
            Clean(e.userName) + '\n';
  return text;
}

// One bad line fails the whole text. out may then hold the entries before it, so callers must drop
// them.
bool LeaderboardFile::Parse(const std::string& text, std::vector<LeaderboardEntry>& out) {
  out.clear();
  std::string_view rest = text;
  bool first = true;
  while (!rest.empty()) {
    const auto nl = rest.find('\n');
    if (nl == std::string_view::npos) return false;  // a cut-off last line
    std::string_view line = rest.substr(0, nl);
    rest.remove_prefix(nl + 1);
    // A board copied through another system may have gained CRLF endings or blank lines.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    if (first) {
      if (line != kHeader) return false;
      first = false;
      continue;
    }
    const auto parts = SplitTabs(line);
    if (parts.size() != 4 || parts[0].empty() || parts[1].empty()) return false;
    // Cleaned as Format cleans, so what is read is written back the same.
    LeaderboardEntry e{Clean(std::string(parts[0])), Clean(std::string(parts[1])), Clean(std::string(parts[3])), 0};
    // The whole field has to be a number in range: "12x" stops at the x and fails, as do an empty
    // field, a leading space and a value too big for long long.
    const auto [p, ec] = std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), e.score);
    if (ec != std::errc() || p != parts[2].data() + parts[2].size()) return false;
    out.push_back(std::move(e));
  }
  // Text without a header, such as an empty file, is damaged; a header alone is a valid empty
  // board.
  return !first;
}

std::vector<LeaderboardEntry> LeaderboardFile::Load() const {
  RemoveStaleTempFiles(path_);
  std::string text;
  std::vector<LeaderboardEntry> entries;
  if (!ReadWholeFile(path_, text) || !Parse(text, entries)) return {};
  return entries;
}

bool LeaderboardFile::Save(const std::vector<LeaderboardEntry>& entries, std::string* error) const {
  return WriteFileAtomically(path_, Format(entries), error);
}

bool LeaderboardFile::Report(const std::string& leaderboardId, const std::string& userId,
                             const std::string& userName, long long score, std::string* error) const {
  std::string text;
  std::vector<LeaderboardEntry> entries;
  ReadFailure failure;
  const bool read = ReadWholeFile(path_, text, &failure);
  // A missing file just starts an empty board, with nothing to move. After a failed Parse the
  // entries read before the bad line are dropped too.
  if ((read && !Parse(text, entries)) || (!read && failure.err != ENOENT && !failure.notRegular)) {
    // Keep the damaged bytes beside the fresh board instead of writing over them.
    entries.clear();
    MoveAsideNumbered(path_, ".damaged");
  }
  auto it = std::find_if(entries.begin(), entries.end(), [&](const LeaderboardEntry& e) {
    return e.leaderboardId == leaderboardId && e.userId == userId;
  });
  if (it == entries.end()) {
    entries.push_back({leaderboardId, userId, userName, score});
  } else {
    it->userName = userName;
    // With 500 stored, a report of 300 keeps 500 but still takes the new name.
    it->score = std::max(it->score, score);
  }
  return Save(entries, error);
}

std::vector<engine::LeaderboardScore> LeaderboardFile::Top(const std::string& leaderboardId, int rows) const {
  std::vector<LeaderboardEntry> board;
  for (auto& e : Load())
    if (e.leaderboardId == leaderboardId) board.push_back(std::move(e));
  std::sort(board.begin(), board.end(), [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
    return a.score != b.score ? a.score > b.score : a.userId < b.userId;
  });
  std::vector<engine::LeaderboardScore> out;
  for (std::size_t i = 0; i < board.size() && static_cast<int>(i) < rows; ++i) {
    const int rank = (i > 0 && board[i].score == board[i - 1].score) ? out.back().rank : static_cast<int>(i) + 1;
    out.push_back({board[i].userId, board[i].score, rank});
  }
  return out;
}

std::vector<engine::UserProfile> LeaderboardFile::Profiles(const std::vector<std::string>& userIds) const {
  const std::vector<LeaderboardEntry> entries = Load();
  std::vector<engine::UserProfile> out;
  for (const std::string& id : userIds) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const LeaderboardEntry& e) { return e.userId == id; });
    if (it != entries.end()) out.push_back({id, it->userName});
  }
  return out;
}

}  // namespace platform
