#pragma once
// Boss 07's cancel wave: a short-lived ring that leaves the boss and grows; a ship it touches
// loses its red and green skills.

#include "engine/object_template.h"

namespace cancel_wave {
inline constexpr float kReach = 3.2f;  // radius once grown
}  // namespace cancel_wave

// cancelWave: tag "cancelShockWave", growing from a third of its reach to all of it.
engine::Template CancelWaveTemplate();
