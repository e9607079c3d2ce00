#pragma once
// The local leaderboards on disk: each user's best score per board, one tab-separated line each.
// A missing or damaged file reads as empty boards; writes replace the file atomically.

#include <string>
#include <vector>

#include "engine/services.h"

namespace platform {

struct LeaderboardEntry {
  std::string leaderboardId;
  std::string userId;
  std::string userName;
  long long score = 0;
  friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};

class LeaderboardFile {
 public:
  explicit LeaderboardFile(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  std::vector<LeaderboardEntry> Load() const;
  bool Save(const std::vector<LeaderboardEntry>& entries, std::string* error = nullptr) const;

  // Keeps the better of the stored score and `score` for the user; false when writing failed.
  // A damaged file is moved to "<path>.damaged-<n>" first, never over an earlier copy.
  bool Report(const std::string& leaderboardId, const std::string& userId, const std::string& userName,
              long long score, std::string* error = nullptr) const;
  // Best first (ties by user id); equal scores share a rank.
  std::vector<engine::LeaderboardScore> Top(const std::string& leaderboardId, int rows) const;
  // Profiles of the users the file knows, in the order asked; unknown ids are left out.
  std::vector<engine::UserProfile> Profiles(const std::vector<std::string>& userIds) const;

  static std::string Format(const std::vector<LeaderboardEntry>& entries);
  // False when any line is damaged.
  static bool Parse(const std::string& text, std::vector<LeaderboardEntry>& out);

 private:
  std::string path_;
};

}  // namespace platform
