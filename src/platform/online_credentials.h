#pragma once
// The online leaderboard's credentials of this device's player: a file of its own in the data
// folder, readable by its owner only, never part of the save.

#include <optional>
#include <string>

namespace platform {

struct OnlineCredentials {
  std::string server;  // the board they belong to
  std::string playerId;
  std::string token;   // "<id>.<secret>"
  std::string name;
};

class OnlineCredentialsFile {
 public:
  static constexpr const char* kFileName = "online_credentials.txt";
  explicit OnlineCredentialsFile(const std::string& dataDirectory);

  // The credentials for `server`; nullopt when there are none (or the file is not ours).
  std::optional<OnlineCredentials> Load(const std::string& server) const;
  // Replaces the file with these, mode 0600. False, with `error`, when it cannot.
  bool Save(const OnlineCredentials& c, std::string& error) const;
  // Moves the file aside, after the board refused its token.
  void SetAside() const;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace platform
