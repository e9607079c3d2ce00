#pragma once
// Geometry of the battle field, shared by the scene, the ship, the bubbles and the tests.
// The camera shows 20 units of height; at the 1080 x 1920 reference screen that is
// 11.25 units of width, so the visible area is x in [-5.625, 5.625], y in [-10, 10].

namespace field {

inline constexpr float kCameraSize = 10.0f;  // orthographic half height
inline constexpr float kHalfWidth = 5.625f;
inline constexpr float kHalfHeight = 10.0f;

inline constexpr float kSpawnLineY = 7.0f;      // spawnPos1: where waves appear and fallen bubbles return
inline constexpr float kShipStartY = -7.0f;
inline constexpr float kTopEdgeY = 10.0f;       // bubbles turn downward here
// Below the screen: bubbles return to the spawn line. A bubble meets it with its lower rim, so it
// sits lower than the screen's edge by the largest bubble's diameter and what it wears around it
// (the purple shield's halo reaches 2.4 beyond the centre of a size-5 bubble of radius 1.3).
inline constexpr float kBottomEdgeY = -14.0f;
inline constexpr float kBottomEdgeWidth = 80.0f;  // wide enough for sideways fan shots
inline constexpr float kTopProjectileY = 11.0f;  // above the screen: player shots end here

// The bosses' patrol corners: a diamond in the upper half, well above the ship's usual place.
struct Point {
  float x, y;
};
inline constexpr Point kGameBossBottomLocator{0, 3.2f};
inline constexpr Point kGameBossLeftLocator{-3.0f, 5.2f};
inline constexpr Point kGameBossTopLocator{0, 7.2f};
inline constexpr Point kGameBossRightLocator{3.0f, 5.2f};

}  // namespace field
