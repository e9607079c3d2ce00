#pragma once
// The starry sky of the loading screen and the home screen: a deep blue field, a soft halo, a few
// twinkling stars and glossy bubbles drifting about, all world sprites under the widgets.

#include <span>
#include <string>

#include "engine/engine.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace game {

struct BackdropBubble {
  engine::Vec2 position;  // world units: the view is 20 high, 11.25 wide
  float size;
  engine::Color body;
  engine::Color centre;
};

// A glossy bubble: lighter centre, bright rim, soft halo.
engine::Shape GlossyBubbleLook(engine::Color body, engine::Color centre);

// The sky, its halo (centred at `haloY`) and the stars; objects named `prefix` + "Sky", "Halo", "Star".
void AddSpaceBackdrop(engine::Engine& engine, const std::string& prefix, float haloY);
// The ship climbing through the sky, `scale` times the loading screen's, named `prefix` + "Ship", "Flame".
void AddBackdropShip(engine::Engine& engine, const std::string& prefix, engine::Vec2 at, float scale);
// The bubbles, named `prefix` + "Bubble", over the sky and under everything else.
void AddBackdropBubbles(engine::Engine& engine, const std::string& prefix, std::span<const BackdropBubble> bubbles);

}  // namespace game
