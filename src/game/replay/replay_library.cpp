#include "game/replay/replay_library.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "game/state/build_settings.h"
#include "game/replay/replay_start_check.h"
#include "platform/file_io.h"

namespace game {

namespace fs = std::filesystem;

std::string ReplayFolder(const std::string& dataDirectory) { return dataDirectory + "/replays"; }

namespace {
// "YYYYMMDD-HHMMSS", the name a replay gets from the second it was recorded in.
constexpr std::size_t kDateNameLength = 15;

std::vector<std::string> ReplayFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == kReplayExtension) names.push_back(it->path().string());
  // Oldest first: by the time in the name, then by the -1, -2 … of battles saved in the same
  // second (as text, "-1" would sort before the bare name it follows).
  const auto key = [](const std::string& path) {
    const std::string stem = fs::path(path).stem().string();
    const std::size_t dash = stem.find('-', kDateNameLength);
    const int n = dash == std::string::npos ? 0 : std::atoi(stem.c_str() + dash + 1);
    return std::make_pair(stem.substr(0, dash), n);
  };
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
  return names;
}

std::string DateName(long long seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}
}  // namespace

std::string SaveReplay(const std::string& dataDirectory, const engine::Replay& replay, std::string& error) {
  const std::string folder = ReplayFolder(dataDirectory);
  if (!platform::MakeDirectories(folder, &error)) return {};
  // Two battles in one second get -1, -2 …, so no file is ever overwritten.
  std::string path;
  std::error_code ec;
  for (int n = 0;; ++n) {
    path = folder + "/" + DateName(replay.recordedAt) + (n ? "-" + std::to_string(n) : "") + kReplayExtension;
    if (!fs::exists(path, ec)) break;
  }
  if (!platform::WriteFileAtomically(path, engine::EncodeReplay(replay), &error)) return {};
  std::vector<std::string> files = ReplayFiles(folder);
  for (std::size_t i = 0; i + kKeptReplays < files.size(); ++i) fs::remove(files[i], ec);
  return path;
}

bool LoadReplay(const std::string& path, engine::Replay& out, std::string& why) {
  std::string bytes;
  platform::ReadFailure failure;
  if (!platform::ReadWholeFile(path, bytes, &failure)) {
    why = failure.what.empty() ? std::string("it cannot be read (") + std::strerror(failure.err) + ")"
                               : "it cannot be read (" + failure.what + ")";
    return false;
  }
  engine::Replay r;
  if (!engine::DecodeReplay(bytes, r, why)) return false;
  if (r.gameVersion != build_settings::kGameVersion) {
    why = "it was recorded by game version " + r.gameVersion + ", this is version " +
          std::string(build_settings::kGameVersion);
    return false;
  }
  if (!CheckReplayClocks(r, why)) return false;
  out = std::move(r);
  return true;
}

std::vector<ReplayEntry> ListReplays(const std::string& dataDirectory) {
  std::vector<ReplayEntry> entries;
  std::vector<std::string> files = ReplayFiles(ReplayFolder(dataDirectory));
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    ReplayEntry e;
    e.path = *it;
    std::string start;
    platform::ReadFailure failure;
    engine::ReplaySummary summary;
    if (!platform::ReadFileStart(e.path, engine::kReplayHeaderBytes, start, &failure)) {
      e.why = "it cannot be read (" + failure.what + ")";
    } else if (engine::DecodeReplaySummary(start, summary, e.why, &e.olderFormat)) {
      e.readable = summary.gameVersion == build_settings::kGameVersion;
      if (!e.readable) e.why = "it was recorded by game version " + summary.gameVersion;
    }
    engine::Replay& r = e.replay;
    r.gameVersion = std::move(summary.gameVersion);
    r.title = std::move(summary.title);
    r.result = std::move(summary.result);
    r.score = summary.score;
    r.recordedAt = summary.recordedAt;
    r.cut = summary.cut;
    e.seconds = summary.seconds;
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace game
