/*
 * Schedules the destruction of its own object 0.4 seconds ahead on waking.
 */
#include "game/player/pr_explosion_destroy.h"

#include "engine/engine.h"

void PrExplosionDestroy::Awake() { engine().Destroy(gameObject(), kLifetime); }
