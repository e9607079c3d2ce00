#pragma once
// Plays a submitted replay in a process of its own, started afresh from the server's executable
// under limits on CPU time, memory, file size and open files; the replay's bytes reach it through
// a pipe and stay in memory. Whatever the bytes hold, the checker cannot read a file the board
// did not choose, nor run past its limits, nor touch the server's sockets or database.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

#include "game/replay/win_verdict.h"

namespace board {

struct CheckLimits {
  int cpuSeconds = 20;
  std::size_t memoryBytes = std::size_t{1} << 30;  // address space (not under AddressSanitizer)
  int wallSeconds = 60;  // a check that sleeps or blocks is killed too
  int parallel = 4;      // checks at once; more wait
  int waiting = 64;      // beyond these the board is busy
  std::string program = "/proc/self/exe";  // runs the check when given --check-replay
};

struct CheckResult {
  enum class Outcome { Judged, OverLimit, Failed, Busy };
  Outcome outcome = Outcome::Failed;
  game::WinVerdict verdict;  // when judged (without the battle's bytes)
  std::string battleSha256;  // of a first win's battle
  double cpuSeconds = 0;     // the child's user and system time
};

// The checking process's part (`bubble-siege-server --check-replay SCRATCH`): reads the replay
// from standard input, judges it and writes the verdict as one line to standard output.
int RunReplayCheck(const std::string& scratchFolder);

class ReplayChecker {
 public:
  explicit ReplayChecker(CheckLimits limits) : limits_(limits) {}
  CheckResult Check(std::string_view replayBytes);

 private:
  CheckResult RunChild(std::string_view replayBytes);

  CheckLimits limits_;
  std::mutex mutex_;
  std::condition_variable freed_;
  int running_ = 0;
  int waiting_ = 0;
};

}  // namespace board
