#pragma once
// Where the battle screen's displays stand, in canvas units (1080 x 1920, origin at the centre).
// The top rows sit over a see-through shade, clear of the boss at the top patrol corner; the
// skill row keeps to the bottom corners; nothing stands in the rows the ship flies in.

#include "engine/math.h"

namespace game::hud_layout {

inline constexpr int kDisplayLayer = 10;  // over the shade behind them
inline constexpr float kTopRowY = 900;      // the score, the timer and the pause button
inline constexpr float kSecondRowY = 834;   // the coins and gemstones
inline constexpr float kTipY = 752;         // the tip line and the projectile panels that take its place
inline constexpr float kShadeBottomY = 800;  // the shade behind the two top rows
inline constexpr engine::Vec2 kScoreAt{-300, kTopRowY};  // boxes 420 wide: left-aligned from -510
inline constexpr engine::Vec2 kTimerAt{190, kTopRowY};   // right-aligned up to the pause button
inline constexpr engine::Vec2 kPauseAt{468, kTopRowY};
inline constexpr engine::Vec2 kPauseSize{104, 104};
// The boss's bar replaces the score and timer, which a boss fight hides, left of the pause button,
// and keeps to the top edge: every boss at its top patrol corner stays under it.
inline constexpr engine::Vec2 kBossBarAt{-60, 924};
inline constexpr engine::Vec2 kBossBarSize{860, 30};

// The skill row keeps to the corners and the projectile tabs stand beside the shield, so the
// bottom middle, where the ship starts and rests at its lowest, is clear of them.
inline constexpr float kSkillRowY = -892;
inline constexpr float kProjectileTabY = -900;
inline constexpr float kFirstProjectileTabX = 168;
inline constexpr float kProjectileTabStep = 94;
inline constexpr engine::Vec2 kProjectileTabSize{86, 64};

}  // namespace game::hud_layout
