#pragma once
// A full-screen panel above every other widget that survives scene changes and swallows the
// touches under it. The local advert and leaderboard screens are built on it.

#include <string>

#include "engine/math.h"

namespace engine {

class Engine;
class GameObject;

inline constexpr int kOverlayLayer = 1000;  // the backdrop; its contents go one or two layers up

struct OverlayPanel {
  // The root object, covering the canvas with a dimmed backdrop.
  static GameObject& Create(Engine& engine, const std::string& name, Color backdrop);
  // Destroys the panel; with `silence` its buttons lose their listeners first (for owners that
  // go away while the panel is still up).
  static void Remove(Engine& engine, GameObject& root, bool silence = false);
};

}  // namespace engine
