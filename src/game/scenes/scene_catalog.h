#pragma once
// Every scene of the game, registered by path.

namespace engine {
class Engine;
}

namespace game {

inline constexpr const char* kFirstScene = "Scenes/Loading";
void RegisterScenes(engine::Engine& engine);

}  // namespace game
