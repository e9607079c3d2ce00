#pragma once
// The battle's two marks, so that a player reads at a glance what is whose: everything that
// harms the ship wears a hot red-orange rim and halo, everything that is the player's own (shots,
// poison clouds, the shield) a cold white-blue edge and halo with a glint. A look keeps its own
// colours for what it is; the mark says whose it is.

#include "engine/math.h"
#include "engine/sprite.h"

namespace marks {

inline constexpr engine::Color kHazardRim{255, 84, 30, 255};
inline constexpr engine::Color kHazardHalo{255, 64, 24, 140};
inline constexpr engine::Color kOwnEdge{215, 240, 255, 255};
inline constexpr engine::Color kOwnHalo{150, 210, 255, 150};
// The player's poison: a fresh bright green, far from the enemies' murky olive smoke.
inline constexpr engine::Color kOwnPoison{150, 255, 150, 255};

// `look`, drawn `size` world units large, with the hazard rim: an outline band (a ring keeps its
// own band instead) and the halo, as wide in world units on a small dart as on a boss.
engine::Shape HazardMark(engine::Shape look, engine::Vec2 size);

// `look`, drawn `size` world units large, with the player's mark: a thin white-blue edge, a
// white-blue halo and a glint.
engine::Shape OwnMark(engine::Shape look, engine::Vec2 size);

// Whether a look carries the mark (its rim and halo, or its halo, in the mark's colours).
bool HasHazardMark(const engine::Shape& look);
bool HasOwnMark(const engine::Shape& look);

}  // namespace marks
