#include "engine/ui/text_fit.h"

#include <cmath>

#include "engine/ui/widgets.h"

namespace engine {

int FittedPixelSize(const Label& label, TextMeasure& measure) {
  const int own = static_cast<int>(std::lround(label.fontSize));
  if (label.wrap || label.text.empty() || own <= 1) return own;
  const float width = measure.LineWidth(label.text, own, label.bold);
  if (width <= label.size.x) return own;
  // Text widths grow about in proportion with the size: start there and step down.
  int px = static_cast<int>(std::floor(static_cast<float>(own) * label.size.x / width));
  if (px >= own) px = own - 1;
  while (px > 1 && measure.LineWidth(label.text, px, label.bold) > label.size.x) --px;
  return px < 1 ? 1 : px;
}

}  // namespace engine
