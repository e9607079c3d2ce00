#include "game/bosses/boss05/neon_attack05_sc.h"

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss05/game_boss05_script.h"
#include "game/bosses/boss_hazards.h"
#include "game/bosses/boss_instance.h"
#include "game/state/tags.h"

void NeonAttack05Sc::Start() {
  body = gameObject().GetComponent<engine::Rigidbody>();
  if (body) body->SetVelocity(kVelocity);
}

void NeonAttack05Sc::FixedUpdate() {
  if (DefeatedOrGone(GameBoss05Script::instance)) engine().Destroy(gameObject());
  // The middle line takes the opposite sign: at 21 the outer two stand at 21° and the middle one
  // at -21°. A line whose handle no longer resolves is skipped.
  const std::array<std::pair<engine::GameObject*, float>, 3> lines{
      {{neonLine01.Get(), angle}, {neonLine02.Get(), -angle}, {neonLine03.Get(), angle}}};
  for (const auto& [line, degrees] : lines)
    if (line) line->SetLocalEuler({0, 0, degrees});
  // The angle moves in whole steps of 3°, so the exact comparisons hold.
  if (angle < kSwingEnd && !turnLeftRight) {
    // From 0 the angle climbs 3, 6 and so on to 21. The next call raises the flag and steps back
    // to 18; the fall then runs to -21, where the flag drops and the angle turns to -18. End to
    // end takes 14 steps.
    angle += kSwingStep;
  } else if (angle == kSwingEnd) {
    turnLeftRight = true;
    angle = kSwingEnd - kSwingStep;
  } else if (angle > -kSwingEnd && turnLeftRight) {
    angle -= kSwingStep;
  } else if (angle == -kSwingEnd) {
    turnLeftRight = false;
    angle = -kSwingEnd + kSwingStep;
  }
}

engine::Template NeonLines05Template() {
  return {"neonLines", [](engine::GameObject& o) {
            // Its own collider carries it along its velocity and meets the bottom edge; the lines'
            // colliders are the lethal ones.
            BuildHazardBody(o, BossHazards().neonLines);
            NeonAttack05Sc& bundle = o.AddComponent<NeonAttack05Sc>();
            constexpr std::array<float, 3> kAcross{-0.35f, 0, 0.35f};
            std::array<engine::Handle<engine::GameObject>*, 3> lines{&bundle.neonLine01, &bundle.neonLine02,
                                                                     &bundle.neonLine03};
            for (std::size_t i = 0; i < lines.size(); ++i) {
              engine::GameObject& line = o.AddChild("neonLine0" + std::to_string(i + 1));
              line.SetLocalPosition({kAcross[i], 0});
              BuildHazardBody(line, BossHazards().neonLine05);
              *lines[i] = line.GetHandle();
            }
          }};
}
