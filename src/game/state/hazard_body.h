#pragma once
// The body of an attack object, a boss's or a bubble's drop: the tag the ship's contacts read,
// its look, its trigger and whether a rigidbody carries it, as one row per attack.

#include <string>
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

// The neon attacks' look: an upright capsule shading from `core` to `fill` in a halo at least
// `glow` wide (the hazard mark colours it).
engine::Shape NeonLook(engine::Color fill, engine::Color core, float glow = 0.6f);

// Gives `o` the tag, a sprite of the look with the hazard mark, the trigger and, when it moves, a
// rigidbody, in that order.
void BuildHazardBody(engine::GameObject& o, const HazardBody& body);

// A part of a hazard's picture: a child `name` of `parent` at `at` showing `look`, `size` large,
// with the hazard mark.
engine::GameObject& AddHazardPicture(engine::GameObject& parent, std::string name, const engine::Shape& look,
                                     engine::Vec2 size, int order, engine::Vec2 at = {});
