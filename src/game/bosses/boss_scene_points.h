#pragma once
// The battle scene's marks for bosses 05 and 07: "CenterPosition", and boss 05's two side alerts
// with their places at the edges of the play field.

#include "engine/engine.h"

// The alerts start active, out of sight beyond the edges, so the boss can find them by name; it
// moves each to its place the first time that side is used.
void BuildBossScenePoints(engine::Engine& engine);
