#pragma once
// Boss 07's sweeping neon line and its path, parts of the boss driven by animation states: the
// line turns about the boss's centre from one side, down across the field, to the other, and its
// lethal collider turns with it; the path shows the reach of the sweep and fades.

#include "engine/game_object.h"

class GameBoss07Script;

// The animation state names.
inline constexpr const char* kLineFromLeft = "NeonLine07";
inline constexpr const char* kLineFromRight = "NeonLine07TurnRight";
inline constexpr const char* kPathState = "NeonLineAnim";
inline constexpr const char* kCirclePulse = "NeonAttackCicleAnimPulse";
inline constexpr const char* kCircleIdle = "NeonAttackCicleAnim";
inline constexpr const char* kLeftWingCancelWave = "LeftWing07CancelWaveAnim";
inline constexpr const char* kRightWingCancelWave = "RightWing07CancelWaveAnim";

namespace neon_line07 {
// Its reach from the boss's centre: from the bottom locator it stops short of the ship's usual
// rows, so a ship kept low lets it pass above.
inline constexpr float kLength = 9.0f;
inline constexpr float kSweepSeconds = 1.5f;
inline constexpr float kSideDegrees = 120;  // where a sweep starts and ends, either side of down
}  // namespace neon_line07

// Adds the inactive line and path to `boss` with their Animators and wires them into `script`.
void BuildNeonLine07(engine::GameObject& boss, GameBoss07Script& script);
