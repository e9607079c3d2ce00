#pragma once
// Templates of what the bubbles leave behind or carry: the four death drops, the three attack
// fans, and the blue bubbles' spikes. Each carries its tag and a trigger collider.

#include <array>

#include "engine/object_template.h"

namespace bubble_drops {

engine::Template GreenSmoke();
engine::Template BlackHole();
engine::Template CancelShockWave();
engine::Template HealPlusSign();
// Members 1 … 5, in spawn order.
std::array<engine::Template, 5> LightningFan();
std::array<engine::Template, 5> GlueFan();
std::array<engine::Template, 5> PinkFan();
// spikes01 … spikes05: the spikes of a blue bubble of that size.
engine::Template BlueSpikes(int size);

}  // namespace bubble_drops
