#include "game/bosses/boss03/game_boss03_script.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss03/game_boss03_bomb_attack.h"
#include "game/bosses/boss03/neon_circle_move.h"
#include "game/bosses/boss_effects.h"
#include "game/level/health_bar.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/level_run.h"
#include "game/state/tags.h"

void GameBoss03Script::FindOwnPositionsAndSpawns() {
  centerPoint = engine::GameObject::HandleOf(engine().Find(names::kCenterPoint));
}

void GameBoss03Script::StartAttacks() { bombSequence_ = StartSequence(StartBombAttackTimer()); }

// The first wait is separate from the loop's, so bombs come at 5 s, 6.8 s, 8.6 s and so on.
engine::Sequence GameBoss03Script::StartBombAttackTimer() {
  co_await engine::Wait(kFirstBombSeconds);
  while (true) {
    Phase("bomb");
    if (bomb.build) {
      const engine::Vec3 p = gameObject().Position();
      engine().Spawn(bomb, {p.x, p.y - kBombBelow, 0});
    }
    co_await engine::Wait(kBombSeconds);
  }
}

void GameBoss03Script::EveryFrame() {
  if (!LevelRun.pauseUnPauseGame && !gameBossDestroyed) {
    // Healed back to half or more: the boss patrols again until it drops below half.
    if (startNeonAttack && currentHealth >= 0.5f * maxHealth) startMovement = true;
    if (startHealing && currentHealth < 0.5f * maxHealth && !callHealJust1Time) {
      callHealJust1Time = true;
      healSequence_ = StartSequence(StartHealing());
    }
  }
  // Every frame, so heals show at once.
  if (HealthBar* bar = HealthBar::instance.Get()) bar->SetHealth(currentHealth);
}

// One pass of the loop is one heal step; after the last the burst rests.
engine::Sequence GameBoss03Script::StartHealing() {
  Phase("heal_burst");
  while (true) {
    // Checked again after each step's wait, so a boss defeated in between is not healed any more.
    if (gameBossDestroyed) {
      SetActive(bossHealParticles, false);
      co_return;
    }
    if (maxHealth > currentHealth) {
      SetActive(bossHealParticles, true);
      // Each step adds twice the pass count: a count of 7 gives 14 a step, or 868 over a full
      // burst. At full health a step adds nothing but still counts.
      currentHealth += 2 * static_cast<float>(LevelFinishTrueFalse.totalLevelPassCount);
    }
    // Cuts the health back to the maximum: 995 of 1000 plus 14 gives 1009, so 9 goes to
    // storeHealth and the health becomes 1000.
    if (currentHealth > maxHealth) {
      storeHealth = currentHealth - maxHealth;
      currentHealth = maxHealth;
    }
    ReportHealthIfCrossed();
    co_await engine::Wait(kHealStepSeconds);
    // The test uses <= and comes after the heal, so a limit of 60 gives 62 steps: counts 0 to 60
    // go on and 61 ends the burst after about 6.2 s.
    if (timesHealed <= timesCanHealItself) {
      timesHealed += 1;
      continue;
    }
    startHealing = false;
    SetActive(bossHealParticles, false);
    timesHealed = 0;
    ReportHealth();
    Phase("heal_rest");
    co_await engine::Wait(kHealRestSeconds);
    // Both flags have to be set back before EveryFrame can start the next burst, and it does so
    // only if the health is below half at that time.
    startHealing = true;
    callHealJust1Time = false;
    co_return;
  }
}

void GameBoss03Script::ColourOn() {
  callJust1Time = true;
  neonSequence_ = StartSequence(NeonRing());
}

// One pass of the loop is one volley; the last one hands the patrol back for the rest.
engine::Sequence GameBoss03Script::NeonRing() {
  Phase("neon_ring");
  while (true) {
    SetActive(neonFlash, true);
    for (const engine::Template& piece : neonAttackArray) NeonAttack(piece);
    co_await engine::Wait(kVolleyHalfSeconds);
    rotationAngle += kTurnDegrees;
    if (engine::GameObject* centre = centerPoint.Get()) centre->SetEuler({0, 0, static_cast<float>(rotationAngle)});
    SetActive(neonFlash, false);
    if (!AnotherVolley(timeToDeployNeonAttack, kLastVolley)) co_return;
    co_await engine::Wait(kVolleyHalfSeconds);
  }
}

// Every piece spawns at the boss's own position, without an offset.
void GameBoss03Script::NeonAttack(const engine::Template& name) {
  if (!name.build) return;
  const engine::Vec3 p = gameObject().Position();
  engine().Spawn(name, {p.x, p.y, 0});
}

void GameBoss03Script::StopAttacks() {
  StopSequence(bombSequence_);
  StopSequence(neonSequence_);
  StopSequence(healSequence_);
  // A stopped heal sequence never reaches its own line that hides the glow, so it is hidden here.
  SetActive(bossHealParticles, false);
}

namespace {

constexpr float kRingRadius = 2.2f;

engine::Shape HealGlow() {
  return {.kind = engine::ShapeKind::Star, .sides = 4, .innerRatio = 0.3f,
          .fill = {120, 255, 140, 110}, .radialGradient = true, .centerColor = {240, 255, 240, 150},
          .glow = 0.2f, .glowColor = {80, 255, 120, 70}};
}

}  // namespace

engine::Template GameBoss03Template() {
  return {"GameBoss03", [](engine::GameObject& o) {
            const BossLook& look = AllBossLooks().boss03;
            GameBoss03Script& boss = BuildBoss<GameBoss03Script>(o, look);
            const float d = 2.1f * look.radius;
            engine::GameObject& heal = engine::AddSpriteChild(o, "bossHealParticles", HealGlow(), {d, d}, 12);
            heal.SetActive(false);
            boss.bossHealParticles = heal.GetHandle();
            o.AddChild(std::string(names::kBombReleasePoint)).SetLocalPosition({0, -GameBoss03Script::kBombBelow});
            // The ring's points are parts of its centre, so turning the centre turns the ring.
            engine::GameObject& centre = o.AddChild(std::string(names::kCenterPoint));
            for (std::size_t i = 0; i < kNeonCirclePoints.size(); ++i) {
              // Point01 straight below, the others round the ring anticlockwise.
              const float a = -0.5f * std::numbers::pi_v<float> +
                              2 * std::numbers::pi_v<float> * static_cast<float>(i) / kNeonCirclePoints.size();
              centre.AddChild(std::string(kNeonCirclePoints[i]))
                  .SetLocalPosition({kRingRadius * std::cos(a), kRingRadius * std::sin(a)});
              boss.neonAttackArray[i] = NeonCircleTemplate(static_cast<int>(i) + 1);
            }
            boss.bomb = GameBoss03BombTemplate();
            BuildBossFrameParts(o, boss, look.radius);
          }};
}
