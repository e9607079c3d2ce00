// The replay checker's own process: its verdict comes back whole through the pipe, and a replay
// that would play for ever is stopped at the CPU limit.

#include <gtest/gtest.h>
#include <signal.h>

#include "engine/replay.h"
#include "game/state/build_settings.h"
#include "game/level/button_handler.h"
#include "game/replay/replay_start_state.h"
#include "game/state/process_statics.h"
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

TEST(ReplayCheck, AReplayThatPlaysOnIsStoppedAtTheCpuLimit) {
  // Slot 1 of a new game, then frames in which no time passes: nothing ends, nothing is asked.
  ResetProcessStatics();
  ButtonHandler::ChooseLevel(1);
  engine::Replay r;
  r.gameVersion = std::string(build_settings::kGameVersion);
  r.scene = "Scenes/Game";
  r.random = {1, 2, 3, 4};
  r.result = "won";
  r.startState = game::CaptureStartState();
  r.frames.resize(1500000);
  ResetProcessStatics();
  const std::string bytes = engine::EncodeReplay(r);

  board::CheckLimits limits = Limits();
  limits.cpuSeconds = 1;
  board::ReplayChecker checker(limits);
  const board::CheckResult result = checker.Check(bytes);
  EXPECT_EQ(result.outcome, Outcome::OverLimit);
  EXPECT_GE(result.cpuSeconds, 0.9);
  EXPECT_LT(result.cpuSeconds, 3.0);
}

}  // namespace
