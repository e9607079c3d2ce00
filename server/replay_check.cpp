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

void Limit(int resource, rlim_t value) {
  const rlimit r{value, value};
  if (::setrlimit(resource, &r) != 0) ::_exit(120);
}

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

[[noreturn]] void Child(std::string_view bytes, int out, const std::string& scratch, const CheckLimits& limits) {
  // Nothing of the server's is left open: not its sockets, not the database.
  if (::dup2(out, 3) < 0) ::_exit(121);
  ::close_range(4, ~0U, 0);
  const int devnull = ::open("/dev/null", O_RDWR);
  if (devnull >= 0) {
    ::dup2(devnull, 0);
    ::dup2(devnull, 1);
    if (devnull > 3) ::close(devnull);
  }
  Limit(RLIMIT_CPU, static_cast<rlim_t>(limits.cpuSeconds));
  if (!kSanitized) Limit(RLIMIT_AS, static_cast<rlim_t>(limits.memoryBytes));
  Limit(RLIMIT_FSIZE, kMaxFileBytes);
  Limit(RLIMIT_NOFILE, kMaxOpenFiles);
  Limit(RLIMIT_CORE, 0);
  std::set_new_handler([] { ::_exit(kOutOfMemory); });
  const std::string line = Encode(game::JudgeWinReplay(bytes, scratch)) + "\n";
  for (std::size_t done = 0; done < line.size();) {
    const ssize_t n = ::write(3, line.data() + done, line.size() - done);
    if (n <= 0) ::_exit(122);
    done += static_cast<std::size_t>(n);
  }
  ::_exit(0);
}

std::string ScratchFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bubble-siege-check-XXXXXX";
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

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
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return result;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return result;
  }
  if (pid == 0) Child(replayBytes, fds[1], scratch, limits_);
  ::close(fds[1]);

  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits_.wallSeconds);
  bool timedOut = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
    if (ready < 0) break;
    char buf[512];
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (line.size() < 4096) line.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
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
