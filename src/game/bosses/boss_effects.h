#pragma once
// The scene-set parts every boss template gives its frame: the poison marker, the fire effect,
// the ten small explosions placed on the body, and the final explosion's template.

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object_template.h"
#include "engine/sprite.h"

class BossFrame;

// Adds the parts as inactive children of `boss`, spread over a body of `radius`, and wires them
// into `frame`.
void BuildBossFrameParts(engine::GameObject& boss, BossFrame& frame, float radius);

// The body every boss has: the boss tag, its hull drawn `radius` wide either side and a round
// collider a little inside the hull's edge.
void BuildBossBody(engine::GameObject& boss, const engine::Shape& hull, float radius);

// A neon glow ring of `colour` as an inactive child "neonFlash" of `boss`, wired into `frame`.
void BuildNeonFlash(engine::GameObject& boss, BossFrame& frame, float diameter, engine::Color colour);

// The big explosion spawned near the end of a defeat; it grows, fades and removes itself.
engine::Template BossFinalExplosion();

// The look most boss parts share: a shape shading from `centre` to `fill`, with a halo when
// `glow` is above 0.
engine::Shape GlowingShape(engine::ShapeKind kind, engine::Color fill, engine::Color centre, float glow = 0,
                           engine::Color glowColor = {});
