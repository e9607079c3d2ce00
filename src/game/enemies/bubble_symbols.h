#pragma once
// The colour aid: each of the ten bubble colours carries a symbol of its own, drawn on the bubble
// while the player's colour-symbols preference is on, so that no colour has to be told by its hue.

#include "engine/sprite.h"
#include "game/enemies/bubble_colours.h"

// The colour's symbol, in unit space: white with a dark edge, to read on a light or dark bubble.
const engine::Shape& BubbleSymbol(BubbleColour colour);

// How large the symbol is drawn on a bubble of `radius`.
inline constexpr float kBubbleSymbolScale = 1.05f;  // times the radius
