/*
 * Hit-tests widgets in canvas space and edits the text of input fields one typed chunk or one
 * character at a time.
 */
#include "engine/ui/widgets.h"

#include <cmath>

#include "engine/game_object.h"

namespace engine {

Vec2 Widget::CanvasCenter() const { return gameObject().Position().XY(); }

// Points on the edge count as inside. The scale's sign is dropped so a mirrored widget can still
// be hit: size 100 at scale -2 reaches 100 units to each side. Rotation plays no part.
bool Widget::Contains(Vec2 p) const {
  const Vec2 c = CanvasCenter();
  const Vec3 s = gameObject().LossyScale();
  const float hw = size.x * 0.5f * std::abs(s.x), hh = size.y * 0.5f * std::abs(s.y);
  return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

void InputField::Append(const std::string& typed) {
  for (char ch : typed) {
    if (static_cast<int>(text.size()) >= characterLimit) break;
    // The unsigned cast lets UTF-8 bytes from 0x80 up through; as a signed char they would be
    // negative and be dropped as control characters.
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) continue;
    if (digitsOnly && (ch < '0' || ch > '9')) continue;
    text.push_back(ch);
  }
}

void InputField::Backspace() {
  if (text.empty()) return;
  // Step back over a whole UTF-8 sequence.
  std::size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
}

}  // namespace engine
