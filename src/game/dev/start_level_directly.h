#pragma once
// The development entry `--level N`: the level button's bookkeeping for slot N, then the battle.

namespace engine {
class Engine;
}

namespace game {

// Chooses slot 1 … 8 as its level button would, without the lock of unpassed slots, and loads
// the battle scene.
void StartLevelDirectly(engine::Engine& engine, int slot);

}  // namespace game
