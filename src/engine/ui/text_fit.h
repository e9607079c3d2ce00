#pragma once
// How a label's text is fitted to its box. A label either keeps to one line per "\n" and shrinks
// until each line fits the box width (numbers, captions), or is a paragraph that breaks into lines
// at the box width. The backend measures with its real fonts; tests measure with the same.

#include <string_view>

#include "engine/math.h"

namespace engine {

class Label;

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Width in canvas units of the widest "\n"-separated line of `text` at `pixelSize`.
  virtual float LineWidth(std::string_view text, int pixelSize, bool bold) = 0;
};

// The font size the label is drawn at: its own, or for a label that does not wrap, the largest
// size at or under it at which every line fits the box width.
int FittedPixelSize(const Label& label, TextMeasure& measure);

}  // namespace engine
