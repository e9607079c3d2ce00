#pragma once
// Wires the engine, the game's scenes and a backend together and runs the game.

#include "app/options.h"

namespace engine {
class Engine;
}

namespace app {

// Registers every scene and sets up the game's services on a fresh engine.
void SetUpGame(engine::Engine& engine, const Options& options);
// Runs the game; returns the process exit status.
int RunGame(const Options& options);

}  // namespace app
