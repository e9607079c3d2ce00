#pragma once
// Bubble templates for every colour and size: the look, the trigger of the drawn size, the
// colour's class, the movement, the poison marker and the colour's extras.

#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "game/enemies/bubble_colours.h"

// "greenEnemy3" and so on: the names the colour table gives the child templates.
std::string BubbleTemplateName(BubbleColour colour, int size);

// What every bubble object has whatever its class: the colour's tag and look (with its symbol
// while the colour aid is on), and a trigger and body of the drawn size.
void AddBubbleBody(engine::GameObject& o, BubbleColour colour, int size);

// `spawnPos1` is the marker a fallen bubble returns to; without one it returns to the spawn line.
engine::Template BubbleTemplate(BubbleColour colour, int size, engine::Handle<engine::GameObject> spawnPos1 = {});
