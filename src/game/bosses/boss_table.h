#pragma once
// The director's boss table: index 0 … 4 for bosses 01 … 05, index 5 for boss 07.

#include <vector>

#include "engine/object_template.h"

std::vector<engine::Template> GameBossTable();
