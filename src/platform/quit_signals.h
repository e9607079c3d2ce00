#pragma once
// SIGTERM and SIGINT as a request to quit: the run ends at its next frame, the way a closed
// window ends it, instead of being cut off with unsaved progress.

namespace platform {

// Installs the handlers (once; nothing in the browser, which has no signals).
void CatchQuitSignals();
// True once SIGTERM or SIGINT came.
bool QuitSignalled();

}  // namespace platform
