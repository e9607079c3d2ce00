#pragma once
// The score report of the one leaderboard: the number of levels passed, sent only while the
// player is signed in.

namespace engine {
class Engine;
}

void ReportLevelsPassed(engine::Engine& engine);
