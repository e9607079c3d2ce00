#pragma once
// The bosses' attack objects as one table: each one's body (its look, tag and trigger; given to an
// object by BuildHazardBody) and the pictures some of them carry besides.

#include "game/state/hazard_body.h"

struct BossHazardTable {
  HazardBody shuriken;         // boss 01
  HazardBody neonArrow;        // boss 01
  HazardBody blackHoleMiddle;  // boss 01, and the black bubble's drop
  HazardBody aimedShot;        // boss 02
  HazardBody poisonCloud;      // boss 02
  HazardBody neonCircle;       // boss 03
  HazardBody bomb;             // boss 03
  HazardBody bombExplosion;    // boss 03
  HazardBody fanBlade;         // boss 04
  HazardBody neonArrow04;      // boss 04
  HazardBody shield;           // boss 04
  HazardBody spike;            // boss 05
  HazardBody neonLines;        // boss 05: the bundle, carried down; its lines are the lethal part
  HazardBody neonLine05;       // boss 05
  HazardBody neonLine07;       // boss 07
  HazardBody mine;             // boss 07
  HazardBody cancelWave;       // boss 07

  // The pictures some of them carry besides their body; those that show the hazard itself (the
  // swirl, the puffs, the wave's ring) are drawn with AddHazardPicture, in the hazard mark.
  engine::Shape blackHoleSwirl;
  engine::Shape poisonPuff;
  engine::Shape bombFuse;
  engine::Shape neonLinePath;
  engine::Shape neonLinePathStart;
  engine::Shape mineLight;
  engine::Shape cancelWaveRing;
};

const BossHazardTable& BossHazards();
