#include "game/state/hazard_body.h"

#include <string>

engine::Shape NeonLook(engine::Color fill, engine::Color core, engine::Color glowColor, float glow) {
  return {.kind = engine::ShapeKind::Capsule, .fill = fill, .radialGradient = true, .centerColor = core,
          .glow = glow, .glowColor = glowColor};
}

void BuildHazardBody(engine::GameObject& o, const HazardBody& body) {
  if (!body.tag.empty()) o.tag = std::string(body.tag);
  if (body.size.x > 0)
    o.AddComponent<engine::Sprite>(body.look, body.size, engine::Color{255, 255, 255, 255}, body.order);
  o.AddComponent<engine::Collider>(body.collider, body.colliderSize);
  if (body.moves) o.AddComponent<engine::Rigidbody>();
}
