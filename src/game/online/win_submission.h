#pragma once
// Sends a level's first win to an online leaderboard as the battle's replay, and tells the
// player when it could not be counted.

#include "engine/engine_fwd.h"

namespace game {

// With game services that take wins: sends the take and writes the answer as an `online_submit`
// event; offline or refused, the banner says so. Otherwise does nothing.
void SendFirstWin(engine::Engine& engine, const engine::Replay& upToTheWin);

}  // namespace game
