#include "replay_check.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

#include "game/scenes/scene_catalog.h"
#include "platform/board_protocol.h"
#include "player_token.h"

namespace board {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr rlim_t kMaxFileBytes = 4u << 20;  // the battle's own save, in its scratch folder
constexpr rlim_t kMaxOpenFiles = 32;
constexpr int kOutOfMemory = 123;

// The verdict as one line through the pipe: kind, slot, cycle, passes, frames, the battle's
// digest ("-" for none), then the reason.
std::string Encode(const game::WinVerdict& v) {
  std::string why = v.why.substr(0, 400);
  for (char& c : why)
    if (c == '\n') c = ' ';
  return std::to_string(static_cast<int>(v.kind)) + " " + std::to_string(v.start.slot) + " " +
         std::to_string(v.start.cycle) + " " + std::to_string(v.start.passes) + " " + std::to_string(v.frames) + " " +
         (v.battle.empty() ? std::string("-") : Sha256Hex(v.battle)) + " " + why;
}
bool Decode(const std::string& line, game::WinVerdict& v, std::string& battleSha256) {
  int kind = 0;
  unsigned long long frames = 0;
  char digest[65] = {};
  int used = 0;
  if (std::sscanf(line.c_str(), "%d %d %d %lld %llu %64s %n", &kind, &v.start.slot, &v.start.cycle, &v.start.passes,
                  &frames, digest, &used) < 6)
    return false;
  battleSha256 = std::string(digest) == "-" ? std::string() : std::string(digest);
  if (kind < 0 || kind > static_cast<int>(game::WinVerdict::Kind::OutOfStep)) return false;
  v.kind = static_cast<game::WinVerdict::Kind>(kind);
  v.frames = frames;
  v.why = line.substr(static_cast<std::size_t>(used));
  while (!v.why.empty() && (v.why.back() == '\n' || v.why.back() == ' ')) v.why.pop_back();
  return true;
}

std::string ScratchFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bubble-siege-check-XXXXXX";
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

int RunReplayCheck(const std::string& scratchFolder) {
  std::set_new_handler([] { ::_exit(kOutOfMemory); });
  std::string bytes;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(0, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
    if (bytes.size() > kMaxReplayBytes) break;
  }
  game::WinVerdict v;
  if (bytes.size() > kMaxReplayBytes) {
    v.why = "it is larger than any replay may be";
  } else {
    v = game::JudgeWinReplay(bytes, scratchFolder, game::RegisterScenes);
  }
  const std::string line = Encode(v) + "\n";
  for (std::size_t done = 0; done < line.size();) {
    const ssize_t n = ::write(1, line.data() + done, line.size() - done);
    if (n <= 0) return 1;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

CheckResult ReplayChecker::Check(std::string_view replayBytes) {
  {
    std::unique_lock lock(mutex_);
    if (running_ >= limits_.parallel && waiting_ >= limits_.waiting) return {CheckResult::Outcome::Busy, {}, 0};
    ++waiting_;
    freed_.wait(lock, [&] { return running_ < limits_.parallel; });
    --waiting_;
    ++running_;
  }
  CheckResult r = RunChild(replayBytes);
  {
    std::lock_guard lock(mutex_);
    --running_;
  }
  freed_.notify_one();
  return r;
}

CheckResult ReplayChecker::RunChild(std::string_view replayBytes) {
  CheckResult result;
  const std::string scratch = ScratchFolder();
  if (scratch.empty()) return result;
  struct RemoveScratch {
    std::string dir;
    ~RemoveScratch() {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  } remove{scratch};
  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return result;
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return result;
  }
  // Everything the child needs is made before it exists: between fork and exec it may only make
  // system calls.
  std::string program = limits_.program, mode = "--check-replay", folder = scratch;
  char* argv[] = {program.data(), mode.data(), folder.data(), nullptr};
  const rlimit limits[] = {{static_cast<rlim_t>(limits_.cpuSeconds), static_cast<rlim_t>(limits_.cpuSeconds)},
                           {static_cast<rlim_t>(limits_.memoryBytes), static_cast<rlim_t>(limits_.memoryBytes)},
                           {kMaxFileBytes, kMaxFileBytes},
                           {kMaxOpenFiles, kMaxOpenFiles},
                           {0, 0}};
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Nothing of the server's is left open: not its sockets, not the database.
    if (::dup2(in[0], 0) < 0 || ::dup2(out[1], 1) < 0) ::_exit(121);
    ::close_range(3, ~0U, 0);
    if (::setrlimit(RLIMIT_CPU, &limits[0]) != 0 || (!kSanitized && ::setrlimit(RLIMIT_AS, &limits[1]) != 0) ||
        ::setrlimit(RLIMIT_FSIZE, &limits[2]) != 0 || ::setrlimit(RLIMIT_NOFILE, &limits[3]) != 0 ||
        ::setrlimit(RLIMIT_CORE, &limits[4]) != 0)
      ::_exit(120);
    ::execv(argv[0], argv);
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  if (pid < 0) {
    ::close(in[1]);
    ::close(out[0]);
    return result;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits_.wallSeconds);
  auto msLeft = [&] {
    return static_cast<int>(std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count()));
  };
  // The child reads the whole replay before it writes a word, so the replay goes first.
  bool timedOut = false;
  for (std::size_t sent = 0; sent < replayBytes.size();) {
    pollfd p{in[1], POLLOUT, 0};
    const int ready = ::poll(&p, 1, msLeft());
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) timedOut = true;
    if (ready <= 0) break;
    const ssize_t n = ::write(in[1], replayBytes.data() + sent, replayBytes.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the child is gone (a limit)
    sent += static_cast<std::size_t>(n);
  }
  ::close(in[1]);

  std::string line;
  while (!timedOut) {
    const int left = msLeft();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{out[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, left);
    if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
    if (ready < 0) break;
    char buf[512];
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (line.size() < 4096) line.append(buf, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  if (timedOut) ::kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  const bool outOfMemory = WIFEXITED(status) && WEXITSTATUS(status) == kOutOfMemory;
  if (timedOut || outOfMemory || (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL))) {
    result.outcome = CheckResult::Outcome::OverLimit;
    return result;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && Decode(line, result.verdict, result.battleSha256))
    result.outcome = CheckResult::Outcome::Judged;
  return result;
}

}  // namespace board
