#pragma once
// The home screen's page icons: a glossy bubble with a white sign on it, one per page button.

#include "engine/game_object.h"
#include "engine/math.h"

namespace game {

enum class Glyph { Play, Arrow, Coin, Ship, Calendar, Star, Bubbles, Podium, Gear, Info, Tap, Replay };

struct HomeIcon {
  engine::Color body, centre;  // the bubble
  Glyph glyph;
};

// The icon `diameter` across at `at` in `parent`; the bubble on `layer`, its sign one up.
void AddHomeIcon(engine::GameObject& parent, const HomeIcon& icon, engine::Vec2 at, float diameter, int layer);

}  // namespace game
