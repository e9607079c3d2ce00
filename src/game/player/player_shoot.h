#pragma once
// PlayerShoot: the ship's weapon, firing volleys while the finger is down.

#include "engine/behaviour.h"
#include "game/state/process_statics.h"

class PlayerShoot : public engine::Behaviour {
 public:
  static inline bool playerCanShoot = true;
};

inline const StaticsReset kPlayerShootReset{[] { PlayerShoot::playerCanShoot = true; }};
