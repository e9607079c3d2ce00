#pragma once
// What the Game info page says of each boss of the boss table, by index. The page draws each
// boss from its own template; a boss's name and signature attack are written here with the boss.

#include <array>
#include <string_view>

struct GameBossDescription {
  std::string_view name;
  std::string_view signature;  // one line on its attacks
};

inline constexpr std::array<GameBossDescription, 6> kGameBossDescriptions{{
    {"Game boss 01", "Throws shurikens, opens black holes and rains neon arrows."},
    {"Game boss 02", "Spreads poison clouds and fires neon shots aimed at you."},
    {"Game boss 03", "Drops bombs, heals itself and closes a neon ring around you."},
    {"Game boss 04", "Raises a shield, fires special attack fans and zig-zag neon arrows."},
    {"Game boss 05", "Shoots spikes from the sides, swings neon lines and fires lightning."},
    {"Game boss 07", "Lays mine fields, sends cancel waves and sweeps a neon line."},
}};

// A boss the table gains before its row here still gets a name.
inline GameBossDescription GameBossDescriptionAt(std::size_t index) {
  if (index < kGameBossDescriptions.size()) return kGameBossDescriptions[index];
  return {"Game boss", "A new boss: meet it to learn its attacks."};
}
