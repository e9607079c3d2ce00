#pragma once
// The bosses' pictures as one table: each boss's hull and body radius, the parts drawn on it and
// its neon flash. BuildBoss (boss_effects.h) gives a boss its row, and the hull the hazard mark.

#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

struct BossPart {
  const char* name;
  engine::Shape look;
  engine::Vec2 size;
  int order;
  engine::Vec2 at{};
  bool edge = false;  // stands out of the hull, so it wears the hazard mark as the hull does
};

struct BossLook {
  engine::Shape hull;
  float radius;                 // the body's: the hull is drawn twice as wide, the collider a little inside
  std::vector<BossPart> parts{};  // drawn on the hull, in this order
  engine::Color neonFlash;
  float neonFlashSize = 2.6f;  // the flash ring's width in body radii
};

struct BossLooks {
  BossLook boss01, boss02, boss03, boss04, boss05, boss07;
};

const BossLooks& AllBossLooks();
