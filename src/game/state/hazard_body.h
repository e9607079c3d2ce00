#pragma once
// The body of an attack object, a boss's or a bubble's drop: the tag the ship's contacts read,
// its look, its trigger and whether a rigidbody carries it, as one row per attack.

#include <string_view>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"

struct HazardBody {
  std::string_view tag{};  // empty: the object keeps the tag it has
  engine::Shape look{};
  engine::Vec2 size{};  // drawn size; none when its children draw it
  int order = 12;       // sorting order
  engine::ColliderShape collider = engine::ColliderShape::Circle;
  engine::Vec2 colliderSize{};  // as the collider reads it: a circle's radius in x, a box's width and height
  bool moves = true;            // a rigidbody carries it
};

// The neon attacks' look: an upright capsule shading from `core` to `fill` in a halo of `glowColor`.
engine::Shape NeonLook(engine::Color fill, engine::Color core, engine::Color glowColor, float glow = 0.6f);

// Gives `o` the tag, a sprite of the look, the trigger and, when it moves, a rigidbody, in that
// order.
void BuildHazardBody(engine::GameObject& o, const HazardBody& body);
