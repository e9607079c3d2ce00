#pragma once
// Drawn and collider radius of a bubble by size (1 smallest .. 5 largest), in world units.

namespace field {

inline constexpr float kBubbleRadius[6] = {0.0f, 0.4f, 0.55f, 0.75f, 1.0f, 1.3f};

}  // namespace field
