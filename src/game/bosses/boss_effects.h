#pragma once
// What every boss template builds: the boss drawn from its row of the look table, and the
// scene-set parts it gives its frame (the poison marker, the fire effect, the ten small
// explosions placed on the body, and the final explosion's template).

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object_template.h"
#include "engine/sprite.h"
#include "game/bosses/boss_looks.h"
#include "game/state/hazard_body.h"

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

// A boss drawn from its row of the look table: its body, `Script`, the parts drawn on the hull
// and its neon flash, in that order.
template <class Script>
Script& BuildBoss(engine::GameObject& boss, const BossLook& look) {
  BuildBossBody(boss, look.hull, look.radius);
  Script& script = boss.AddComponent<Script>();
  for (const BossPart& p : look.parts)
    if (p.edge)
      AddHazardPicture(boss, p.name, p.look, p.size, p.order, p.at);
    else
      engine::AddSpriteChild(boss, p.name, p.look, p.size, p.order, p.at);
  BuildNeonFlash(boss, script, look.neonFlashSize * look.radius, look.neonFlash);
  return script;
}
