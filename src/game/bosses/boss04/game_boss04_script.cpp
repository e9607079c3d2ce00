#include "game/bosses/boss04/game_boss04_script.h"

#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss04/boss_shield.h"
#include "game/bosses/boss04/neon_attack04.h"
#include "game/bosses/boss04/fan_blade.h"
#include "game/bosses/boss_effects.h"
#include "game/level/health_bar.h"
#include "game/state/level_run.h"
#include "game/state/tags.h"

void GameBoss04Script::FindOwnPositionsAndSpawns() {
  thisGameBoss04 = engine::GameObject::HandleOf(gameObject().GetComponent<engine::Collider>());
  if (!shield.build) return;
  const engine::Vec3 p = gameObject().Position();
  engine::GameObject& s = engine().Spawn(shield, {p.x, p.y, 0});
  s.name = std::string(names::kBossShield);
  bossShield = engine::GameObject::HandleOf(engine().Find(names::kBossShield));
  SetActive(bossShield, false);
}

void GameBoss04Script::StartAttacks() { specialSequence_ = StartSequence(StartSpecialAttack()); }

void GameBoss04Script::Deploy(const engine::Template& t) {
  if (!t.build) return;
  const engine::Vec3 p = gameObject().Position();
  engine().Spawn(t, {p.x, p.y, 0});
}

engine::Sequence GameBoss04Script::StartSpecialAttack() {
  while (!gameBossDestroyed) {
    // The wait comes first, so the first fan appears 1.5 s after the start. A defeat during the
    // wait is not seen until the next pass, so StopAttacks must stop this sequence to hold back
    // one more fan.
    co_await engine::Wait(kSpecialSeconds);
    Phase("special_fan");
    // All seven blades leave from the same place in one frame; their differing velocities spread
    // them out.
    for (const engine::Template& t : spBoss04) Deploy(t);
  }
}

void GameBoss04Script::EveryFrame() {
  // The shield step belongs to the patrol's frame, which a pause skips.
  if (!LevelRun.pauseUnPauseGame && !startShieldOnce &&
      static_cast<double>(maxHealth) / kShieldBelow > static_cast<double>(currentHealth)) {
    startShieldOnce = true;
    shieldSequence_ = StartSequence(DeployShield());
  }
  if (HealthBar* bar = HealthBar::instance.Get()) bar->SetHealth(currentHealth);
  if (gameBossDestroyed) return;
  if (engine::GameObject* s = bossShield.Get()) {
    // Both stand at depth 0, so a step in the plane is the step in all three coordinates.
    const engine::Vec2 to = engine::MoveTowards(s->Position().XY(), gameObject().Position().XY(), kShieldFollowStep);
    s->SetPosition({to.x, to.y, gameObject().Position().z});
  }
}

// Moves the hits between the boss's collider and the shield's. The boss's collider is toggled
// rather than set from `up`, so calls have to alternate, beginning with true, as DeployShield
// makes them; two equal calls in a row would put collider and shield out of step.
void GameBoss04Script::ShieldUp(bool up) {
  if (engine::Collider* c = thisGameBoss04.Get()) c->Toggle();
  SetActive(bossShieldSprite, up);
  SetActive(bossShield, up);
  Phase(up ? "shield_up" : "shield_down");
}

engine::Sequence GameBoss04Script::DeployShield() {
  // The shield goes up at once, without a wait, and a full cycle lasts 10 s.
  do {
    ShieldUp(true);
    co_await engine::Wait(kShieldSeconds);
    ShieldUp(false);
    co_await engine::Wait(kShieldSeconds);
  } while (!gameBossDestroyed);
}

void GameBoss04Script::ColourOn() { neonSequence_ = StartSequence(NeonVolleys()); }

// One pass of the loop is one volley; the last one hands the patrol back for the rest.
engine::Sequence GameBoss04Script::NeonVolleys() {
  Phase("neon_attack");
  while (true) {
    callJust1Time = true;
    SetActive(neonFlash, true);
    const engine::Vec3 p = gameObject().Position();
    for (const engine::Template* t : {&neonArrowLeft, &neonArrowRight})
      if (t->build) engine().Spawn(*t, {p.x, p.y - kArrowsBelow, 0});
    co_await engine::Wait(kVolleyHalfSeconds);
    SetActive(neonFlash, false);
    if (!AnotherVolley(timeToDeployNeonAttack, kLastVolley)) co_return;
    co_await engine::Wait(kVolleyHalfSeconds);
  }
}

// The sequences are stopped before the objects are touched, or DeployShield could switch them on
// again. The shield is an object of its own and has to be destroyed; the dome is the boss's child,
// so hiding it is enough.
void GameBoss04Script::StopAttacks() {
  StopSequence(neonSequence_);
  StopSequence(specialSequence_);
  StopSequence(shieldSequence_);
  if (engine::GameObject* s = bossShield.Get()) engine().Destroy(*s);
  SetActive(bossShieldSprite, false);
}

namespace {

// The arrows' ladder under the boss, in units from its centre: Pos01 in the middle, then rows
// that the two arrows cross from side to side.
constexpr float kLadderX = 4.0f;
constexpr std::array<std::pair<std::string_view, engine::Vec2>, 9> kLadder{{
    {names::kGameBoss04NeonAttackPos01, {0, -2.6f}},
    {names::kGameBoss04NeonAttackPos02Left, {-kLadderX, -2.6f}},
    {names::kGameBoss04NeonAttackPos02Right, {kLadderX, -2.6f}},
    {names::kGameBoss04NeonAttackPos03, {-kLadderX, -4.6f}},
    {names::kGameBoss04NeonAttackPos04, {kLadderX, -4.6f}},
    {names::kGameBoss04NeonAttackPos05, {kLadderX, -6.6f}},
    {names::kGameBoss04NeonAttackPos06, {-kLadderX, -6.6f}},
    {names::kGameBoss04NeonAttackPos07, {-kLadderX, -8.6f}},
    {names::kGameBoss04NeonAttackPos08, {kLadderX, -8.6f}},
}};

}  // namespace

engine::Template GameBoss04Template() {
  return {"GameBoss04", [](engine::GameObject& o) {
            const BossLook& look = AllBossLooks().boss04;
            GameBoss04Script& boss = BuildBoss<GameBoss04Script>(o, look);
            boss.bossShieldSprite = BuildBossShieldDome(o, boss_shield::kRadius).GetHandle();
            for (const auto& [name, at] : kLadder) o.AddChild(std::string(name)).SetLocalPosition(at);
            for (std::size_t i = 0; i < boss.spBoss04.size(); ++i)
              boss.spBoss04[i] = SpecialAttTemplate(static_cast<int>(i) + 1);
            boss.shield = BossShieldTemplate();
            boss.neonArrowLeft = NeonAttack04Template(1);
            boss.neonArrowRight = NeonAttack04Template(2);
            BuildBossFrameParts(o, boss, look.radius);
          }};
}
