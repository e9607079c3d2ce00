#include "platform/quit_signals.h"

#include <csignal>

namespace platform {

namespace {
volatile std::sig_atomic_t signalled = 0;

void NoteQuitSignal(int) { signalled = 1; }
}  // namespace

void CatchQuitSignals() {
#ifndef __EMSCRIPTEN__
  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  // A second signal still ends a run that no longer reaches its frames.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
#endif
}

bool QuitSignalled() { return signalled != 0; }

}  // namespace platform
