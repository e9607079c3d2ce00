#include "game/bosses/boss07/neon_line07.h"

#include <cmath>
#include <string>

#include "engine/animator.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss07/game_boss07_script.h"
#include "game/bosses/boss_hazards.h"
#include "game/state/tags.h"

void BuildNeonLine07(engine::GameObject& boss, GameBoss07Script& script) {
  using namespace neon_line07;
  // The line pivots on the boss's centre; its beam hangs below the pivot (down at 0°).
  engine::GameObject& line = boss.AddChild("neonLine");
  engine::GameObject& beam = line.AddChild("neonLineBeam");
  beam.SetLocalPosition({0, -kLength / 2});
  BuildHazardBody(beam, BossHazards().neonLine07);
  engine::Animator& sweep = line.AddComponent<engine::Animator>();
  sweep.states[kLineFromLeft] = {.duration = kSweepSeconds, .moves = true, .fromDegrees = -kSideDegrees,
                                 .toDegrees = kSideDegrees};
  sweep.states[kLineFromRight] = {.duration = kSweepSeconds, .moves = true, .fromDegrees = kSideDegrees,
                                  .toDegrees = -kSideDegrees};
  line.SetLocalEuler({0, 0, -kSideDegrees});
  line.SetActive(false);
  script.neonLine = line.GetHandle();
  script.neonLineAnim = engine::GameObject::HandleOf(&sweep);

  // The path: the circle the line's tip runs along, and a mark where the sweep begins (on the
  // left; the mirror puts it on the right).
  const BossHazardTable& looks = BossHazards();
  engine::GameObject& path =
      engine::AddSpriteChild(boss, "neonLinePath", looks.neonLinePath, {2 * kLength, 2 * kLength}, 8);
  const float a = kSideDegrees * engine::kDegToRad;
  engine::AddSpriteChild(path, "neonLinePathStart", looks.neonLinePathStart, {0.5f, 0.5f}, 9,
                         {-kLength * std::sin(a), -kLength * std::cos(a)});
  engine::Animator& fade = path.AddComponent<engine::Animator>();
  fade.states[kPathState] = {.duration = kSweepSeconds, .fromAlpha = 0.9f, .toAlpha = 0, .fromScale = 1, .toScale = 1};
  path.SetActive(false);
  script.neonLinePath = path.GetHandle();
  script.neonLinePathAnim = engine::GameObject::HandleOf(&fade);
}
