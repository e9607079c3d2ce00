#include "platform/online_credentials.h"

#include <sys/stat.h>

#include <sstream>

#include "platform/board_protocol.h"
#include "platform/file_io.h"

namespace platform {

namespace {
constexpr const char* kKeys[] = {"server", "id", "token", "name"};
std::string* Field(OnlineCredentials& c, const std::string& key) {
  if (key == "server") return &c.server;
  if (key == "id") return &c.playerId;
  if (key == "token") return &c.token;
  if (key == "name") return &c.name;
  return nullptr;
}
}  // namespace

OnlineCredentialsFile::OnlineCredentialsFile(const std::string& dataDirectory)
    : path_(dataDirectory + "/" + kFileName) {}

std::optional<OnlineCredentials> OnlineCredentialsFile::Load(const std::string& server) const {
  std::string text;
  if (!ReadWholeFile(path_, text)) return std::nullopt;
  OnlineCredentials c;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (std::string* f = Field(c, line.substr(0, eq))) *f = line.substr(eq + 1);
  }
  std::string id, secret;
  if (c.server != server || !board::SplitToken(c.token, id, secret) || id != c.playerId) return std::nullopt;
  return c;
}

bool OnlineCredentialsFile::Save(const OnlineCredentials& c, std::string& error) const {
  OnlineCredentials copy = c;
  std::string text;
  for (const char* key : kKeys) text += std::string(key) + "=" + *Field(copy, key) + "\n";
  return WriteFileAtomically(path_, text, &error, 0600);
}

void OnlineCredentialsFile::SetAside() const { MoveAsideNumbered(path_, ".refused"); }

}  // namespace platform
