#include "engine/sprite.h"

#include <cmath>
#include <utility>

#include "engine/game_object.h"

namespace engine {

Vec2 Sprite::HalfExtents() const {
  const Vec3 s = gameObject().LossyScale();
  return {size.x * 0.5f * std::abs(s.x), size.y * 0.5f * std::abs(s.y)};
}

GameObject& AddSpriteChild(GameObject& parent, std::string name, const Shape& look, Vec2 size, int order, Vec2 at) {
  GameObject& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(at);
  child.AddComponent<Sprite>(look, size, Color{}, order);
  return child;
}

}  // namespace engine
