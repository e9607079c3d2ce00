#include "game/state/hazard_body.h"

#include <string>
#include <utility>

#include "game/state/look_marks.h"

engine::Shape NeonLook(engine::Color fill, engine::Color core, float glow) {
  return {.kind = engine::ShapeKind::Capsule, .fill = fill, .radialGradient = true, .centerColor = core, .glow = glow};
}

void BuildHazardBody(engine::GameObject& o, const HazardBody& body) {
  if (!body.tag.empty()) o.tag = std::string(body.tag);
  if (body.size.x > 0)
    o.AddComponent<engine::Sprite>(marks::HazardMark(body.look, body.size), body.size, engine::Color{255, 255, 255, 255},
                                   body.order);
  o.AddComponent<engine::Collider>(body.collider, body.colliderSize);
  if (body.moves) o.AddComponent<engine::Rigidbody>();
}

engine::GameObject& AddHazardPicture(engine::GameObject& parent, std::string name, const engine::Shape& look,
                                     engine::Vec2 size, int order, engine::Vec2 at) {
  return engine::AddSpriteChild(parent, std::move(name), marks::HazardMark(look, size), size, order, at);
}
