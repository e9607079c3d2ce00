/*
 * Builds a fresh vector of boss templates on each call, in table order.
 */
#include "game/bosses/boss_table.h"

#include "game/bosses/boss01/game_boss01_script.h"
#include "game/bosses/boss02/game_boss02_script.h"
#include "game/bosses/boss03/game_boss03_script.h"
#include "game/bosses/boss04/game_boss04_script.h"
#include "game/bosses/boss05/game_boss05_script.h"
#include "game/bosses/boss07/game_boss07_script.h"

std::vector<engine::Template> GameBossTable() {
  // A template's position is its table index, so reordering these changes which boss an index
  // selects.
  return {GameBoss01Template(), GameBoss02Template(), GameBoss03Template(),
          GameBoss04Template(), GameBoss05Template(), GameBoss07Template()};
}
