#pragma once
// A save, leaderboard or screenshot that could not be written is told in the alert banner and
// the event log, so a player in a window learns that it was not kept.

namespace engine {
class Engine;
}

namespace game {

// Takes over the engine's write-failure report.
void ShowWriteFailures(engine::Engine& engine);

}  // namespace game
