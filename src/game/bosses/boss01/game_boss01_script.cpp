#include "game/bosses/boss01/game_boss01_script.h"

#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss01/black_hole.h"
#include "game/bosses/boss01/neon_attack.h"
#include "game/bosses/boss01/shuriken_move.h"
#include "game/bosses/boss_effects.h"
#include "game/state/tags.h"

namespace {

// One volley: four arrows from the two lower corners of the body.
struct VolleyArrow {
  // A pointer to member lets the constant table name a template that each boss object fills in
  // only when it is built; NeonVolleys resolves it against this.
  engine::Template GameBoss01Script::*arrow;
  float xpos, ypos, zrotation;
};
// Each corner sends one arrow straight down and one outwards. The offsets are from the boss's
// position, and the turn lays the side arrows flat.
constexpr std::array<VolleyArrow, 4> kVolley{{
    {&GameBoss01Script::neonArrowDown, -2.86f, -2.67f, 0},
    {&GameBoss01Script::neonArrowDown, 2.86f, -2.67f, 0},
    {&GameBoss01Script::neonArrowLeft, -2.86f, -2.67f, -90},
    {&GameBoss01Script::neonArrowRight, 2.86f, -2.67f, 90},
}};

}  // namespace

void GameBoss01Script::FindOwnPositionsAndSpawns() {
  for (std::size_t i = 0; i < shurikens.size(); ++i) {
    engine::GameObject* marker = engine().Find(kShurikens[i].marker);
    shurikenPositions[i] = engine::GameObject::HandleOf(marker);
    const engine::Vec3 at = marker ? marker->Position() : gameObject().Position();
    if (shurikens[i].build) engine().Spawn(shurikens[i], {at.x, at.y, 0});
  }
}

void GameBoss01Script::StartAttacks() { blackHoleSequence_ = StartSequence(BlackHoleAttack()); }

engine::Sequence GameBoss01Script::BlackHoleAttack() {
  while (!gameBossDestroyed) {
    // The wait comes first, so the first fan appears 5 s after the attacks start. A fan that falls
    // due during a neon attack is dropped, not postponed: the next chance is 5 s later.
    co_await engine::Wait(kBlackHoleSeconds);
    if (!blackHoleAttOnOff) BlackHoleAttackDeploy();
  }
}

void GameBoss01Script::BlackHoleAttackDeploy() {
  Phase("black_hole_fan");
  const engine::Vec3 p = gameObject().Position();
  for (std::size_t i = 0; i < blackHoles.size(); ++i) {
    if (!blackHoles[i].build) continue;
    const engine::Vec2 offset = kBlackHoles[i].spawnOffset;
    // With the boss at (0, 4), holes 1 and 5 start at y 4, holes 2 and 4 at 3.5 and hole 3 at 3.
    // They share one x, and their velocities spread them out.
    engine().Spawn(blackHoles[i], {p.x + offset.x, p.y + offset.y, p.z + kBlackHoleDepth});
  }
}

void GameBoss01Script::ColourOn() { neonSequence_ = StartSequence(NeonVolleys()); }

// One pass of the loop is one volley; the last one hands the patrol back for the rest.
engine::Sequence GameBoss01Script::NeonVolleys() {
  Phase("neon_attack");
  while (true) {
    blackHoleAttOnOff = true;
    callJust1Time = true;
    SetActive(neonFlash, true);
    for (const VolleyArrow& a : kVolley) NeonAttack(this->*a.arrow, a.xpos, a.ypos, a.zrotation);
    co_await engine::Wait(kVolleyHalfSeconds);
    // The black holes stop with the last volley, before the rest begins.
    if (timeToDeployNeonAttack >= kLastVolley) blackHoleAttOnOff = false;
    SetActive(neonFlash, false);
    if (!AnotherVolley(timeToDeployNeonAttack, kLastVolley)) co_return;
    co_await engine::Wait(kVolleyHalfSeconds);
  }
}

void GameBoss01Script::NeonAttack(const engine::Template& name, float xpos, float ypos, float zrotation) {
  if (!name.build) return;
  const engine::Vec3 p = gameObject().Position();
  // The offset is added in world axes, so a turn of the boss would not move the firing corners.
  engine().Spawn(name, {p.x + xpos, p.y + ypos, 0}, {0, 0, zrotation});
}

// NeonVolleys does not check for defeat itself, so stopping its sequence here is what ends an
// attack before the last volley.
void GameBoss01Script::StopAttacks() {
  StopSequence(blackHoleSequence_);
  StopSequence(neonSequence_);
}

namespace {

// Where the three shurikens ride, under the body.
constexpr std::array<engine::Vec2, 3> kShurikenSpots{{{-2.1f, -1.1f}, {0, -2.3f}, {2.1f, -1.1f}}};

}  // namespace

engine::Template GameBoss01Template() {
  return {"GameBoss01", [](engine::GameObject& o) {
            const BossLook& look = AllBossLooks().boss01;
            GameBoss01Script& boss = BuildBoss<GameBoss01Script>(o, look);
            for (std::size_t i = 0; i < kShurikens.size(); ++i) {
              o.AddChild(std::string(kShurikens[i].marker)).SetLocalPosition(kShurikenSpots[i]);
              boss.shurikens[i] = ShurikenTemplate(static_cast<int>(i) + 1);
            }
            for (std::size_t i = 0; i < boss.blackHoles.size(); ++i)
              boss.blackHoles[i] = BlackHoleFanTemplate(static_cast<int>(i) + 1);
            boss.neonArrowDown = NeonArrowTemplate(1);
            boss.neonArrowLeft = NeonArrowTemplate(2);
            boss.neonArrowRight = NeonArrowTemplate(3);
            BuildBossFrameParts(o, boss, look.radius);
          }};
}
