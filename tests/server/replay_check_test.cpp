// The replay checker's own process: its verdict comes back whole through the pipe, and a checker
// that would run for ever is stopped at the CPU limit.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "replay_check.h"

namespace {

using Outcome = board::CheckResult::Outcome;

board::CheckLimits Limits() {
  // A checker that stops early must not take the test with it, as the server does not.
  signal(SIGPIPE, SIG_IGN);
  board::CheckLimits limits;
  limits.program = BS_SERVER_BINARY;
  return limits;
}

TEST(ReplayCheck, TheCheckersVerdictComesBackWhole) {
  board::ReplayChecker checker(Limits());
  const board::CheckResult r = checker.Check("BSREPLAY but nothing after");
  ASSERT_EQ(r.outcome, Outcome::Judged);
  EXPECT_EQ(r.verdict.kind, game::WinVerdict::Kind::Unreadable);
  EXPECT_FALSE(r.verdict.why.empty());
  EXPECT_EQ(r.verdict.why.find('\n'), std::string::npos);
}

// Any replay within the format's bounds plays in a second or two, so the limit is a backstop: a
// checker that spins is stopped when its CPU second is used.
TEST(ReplayCheck, ACheckerThatSpinsIsStoppedAtTheCpuLimit) {
  board::CheckLimits limits = Limits();
  limits.cpuSeconds = 1;
  limits.program = BS_SPINNING_CHECKER;
  board::ReplayChecker checker(limits);
  const auto started = std::chrono::steady_clock::now();
  const board::CheckResult result = checker.Check("BSREPLAY");
  EXPECT_EQ(result.outcome, Outcome::OverLimit);
  EXPECT_GE(result.cpuSeconds, 0.9);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(limits.wallSeconds / 2));
}

}  // namespace
