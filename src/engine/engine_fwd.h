#pragma once
// The engine's main types by name only, for headers that pass them by reference or pointer.

namespace engine {
class Engine;
class GameObject;
class Image;
class Label;
struct Replay;
}  // namespace engine
