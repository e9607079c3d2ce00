#pragma once
// Every way a run ends (a closed window, the last of --frames, SIGTERM, SIGINT, the end of a
// replay) goes through here, so nothing the game still meant to write is lost.

namespace engine {
class Engine;
}

namespace app {

// Called by the frame loops before each frame: a quit signal, or an event log that can no
// longer be written, asks the engine to quit.
void QuitWhenAsked(engine::Engine& engine);

// After the last frame: writes a save still waiting for its delay and closes the event log.
// Returns the run's exit status: 1 when the event log could not be written whole.
int EndRun(int status);

}  // namespace app
