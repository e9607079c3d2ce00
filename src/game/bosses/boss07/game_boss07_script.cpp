#include "game/bosses/boss07/game_boss07_script.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss07/cancel_wave.h"
#include "game/bosses/boss07/mine07_sc.h"
#include "game/bosses/boss07/neon_line07.h"
#include "game/bosses/boss_effects.h"
#include "game/feedback/flash_calm.h"
#include "game/state/hazard_body.h"
#include "game/state/player_stats.h"
#include "game/state/tags.h"

namespace {
// Looks the animator up at each call and does nothing if its handle no longer resolves, so callers
// need no check of their own.
void Play(const GameBoss07Script::Animator& a, const char* state) {
  if (engine::Animator* anim = a.Get()) anim->Play(state);
}
}  // namespace

void GameBoss07Script::StartAttacks() {
  BossMovementInTheScene();  // a first patrol step before the first frame
  mineSequence_ = StartSequence(StartMineAttack());
}

engine::Sequence GameBoss07Script::StartMineAttack() {
  co_await engine::Wait(kFirstMinesSeconds);
  while (true) {
    // Fields come 2, 8, 14 … s after the start. Mines last 4 s, so a field is gone about 2 s
    // before the next one.
    MineAttack();
    co_await engine::Wait(kMineFieldSeconds);
    // MineAttack counts up to ten in this member and does not clear it; without the reset every
    // later field would be empty.
    numberOfMinesToDeploy = 0;
  }
}

void GameBoss07Script::MineAttack() {
  engine::GameObject* centre = engine().Find(names::kCenterPosition);
  centerPosition = engine::GameObject::HandleOf(centre);
  const engine::Vec3 c = centre ? centre->Position() : engine::Vec3{};
  Phase("mine_field");
  while (numberOfMinesToDeploy < kMinesPerField) {
    numberOfMinesToDeploy += 1;
    const int dx = engine().random.Range(-kMineSpreadX, kMineSpreadX);
    const int dy = engine().random.Range(-kMineSpreadY, kMineSpreadY);
    if (!mine.build) continue;
    engine::GameObject& m = engine().Spawn(mine, {c.x + static_cast<float>(dx), c.y + static_cast<float>(dy), 0});
    engine().Destroy(m, kMineLifetime);
  }
}

// The cancel wave, inside the patrol's frame (which a pause skips).
void GameBoss07Script::BeforeLegs() {
  // Either skill is enough to send a wave. The flag holds back further ones; without it a new wave
  // would leave on every patrol frame while a skill is on.
  if (!(PlayerStats.prGreenShoot || PlayerStats.prRedShoot) || cancekWaveTrueFalse) return;
  Play(animatorLeft07, kLeftWingCancelWave);
  Play(animatorRight07, kRightWingCancelWave);
  cancekWaveTrueFalse = true;
  Phase("cancel_wave");
  if (!cancelWave.build) return;
  const engine::Vec3 p = gameObject().Position();
  engine::GameObject& wave = engine().Spawn(cancelWave, {p.x, p.y - kCancelWaveBelow, 0});
  engine().Destroy(wave, kCancelWaveLifetime);
}

void GameBoss07Script::Glows(bool on) {
  for (const Object* g : {&neonFlashEnemyCircle, &neonFlashLeftWing, &neonFlashRightWing}) SetActive(*g, on);
}

void GameBoss07Script::ColourOn() { neonSequence_ = StartSequence(NeonPulses()); }

// One pass of the loop is one pulse; the last one hands the patrol back for the rest.
engine::Sequence GameBoss07Script::NeonPulses() {
  Phase("neon_attack");
  // The rest before this attack allows a sweep on its first pulse.
  deployNeonAttack = false;
  while (true) {
    callJust1Time = true;
    Glows(true);
    Play(neonCicle, kCirclePulse);
    DeployNeonAttack();
    co_await engine::Wait(kPulseHalfSeconds);
    // Pulses 0 to 19 take this branch, 0.3 s each; pulse 20 skips it and ends the attack after
    // about 6.15 s.
    if (timesToDeployNeonAttack < kLastPulse) {
      // Not reset at the end of an attack, so later attacks sweep on other pulses.
      timesToDeployLines += 1;
      // The first attack sweeps on pulses 0, 6, 12 and 18 and leaves the count at 2. The second
      // therefore sweeps on 0, 4, 10 and 16, and the third, starting from 4, on 0, 2, 8, 14 and
      // 20.
      if (timesToDeployLines >= kPulsesPerSweep) {
        deployNeonAttack = false;
        timesToDeployLines = 0;
      }
      Glows(false);
      timesToDeployNeonAttack += 1;
      co_await engine::Wait(kPulseHalfSeconds);
      continue;
    }
    Glows(false);
    Play(neonCicle, kCircleIdle);
    // Cleared before the patrol takes over, so that the next attack starts again at pulse 0.
    timesToDeployNeonAttack = 0;
    RestThenDiveAgain();
    co_return;
  }
}

void GameBoss07Script::DeployNeonAttack() {
  // Called on every pulse, but the flag lets a sweep through only after NeonPulses has lowered it.
  if (deployNeonAttack || gameBossDestroyed) return;
  deployNeonAttack = true;
  SetActive(neonLine, true);
  SetActive(neonLinePath, true);
  const bool fromRight = engine().random.Range(0, 2) == 1;
  Play(neonLineAnim, fromRight ? kLineFromRight : kLineFromLeft);
  // Half a turn about the y axis mirrors the path, so one path state serves both directions, while
  // the line has a state for each.
  if (engine::GameObject* path = neonLinePath.Get()) path->SetLocalEuler({0, fromRight ? 180.0f : 0.0f, 0});
  Play(neonLinePathAnim, kPathState);
  Phase(fromRight ? "line_sweep_right" : "line_sweep_left");
}

void GameBoss07Script::StopAttacks() {
  // The mine loop has no exit of its own, so it has to be stopped here.
  StopSequence(mineSequence_);
  StopSequence(neonSequence_);
}

namespace {

// The left wing (side -1), drawn from the body out; the right one is its mirror, drawn so rather
// than turned, so every picture of it (the game info page's too) shows it the right way round.
engine::Shape Wing(engine::Color fill, bool outlineOnly, float side) {
  std::vector<engine::Vec2> points;
  for (engine::Vec2 p : {engine::Vec2{0.5f, 0.25f}, {-0.1f, 0.5f}, {-0.5f, 0.35f}, {-0.3f, -0.1f}, {-0.5f, -0.5f},
                         {0.5f, -0.2f}})
    points.push_back({-side * p.x, p.y});
  return {.kind = engine::ShapeKind::Custom, .points = std::move(points),
          .fill = outlineOnly ? engine::Color{fill.r, fill.g, fill.b, 0} : fill, .radialGradient = !outlineOnly,
          .centerColor = {120, 220, 200, 255},
          .outlineWidth = outlineOnly ? 0.06f : 0.03f,
          .outline = outlineOnly ? fill : engine::Color{200, 255, 240, 255},
          .glow = outlineOnly ? 0.4f : 0, .glowColor = {fill.r, fill.g, fill.b, 160}};
}

engine::Animator& WingFlap(engine::GameObject& wing, const char* state) {
  engine::Animator& a = wing.AddComponent<engine::Animator>();
  // The wing jumps to 1.35 times its size and settles back to 1. BeforeLegs plays the state by the
  // name passed in here, so the two must match.
  a.states[state] = {.duration = 0.45f, .fromScale = 1.35f, .toScale = 1};
  return a;
}

}  // namespace

engine::Template GameBoss07Template() {
  return {"GameBoss07", [](engine::GameObject& o) {
            const BossLook& look = AllBossLooks().boss07;
            BuildBossBody(o, look.hull, look.radius);
            GameBoss07Script& boss = o.AddComponent<GameBoss07Script>();
            for (int side : {-1, 1}) {
              const bool left = side < 0;
              const auto f = static_cast<float>(side);
              // The wings are the boss's too: they wear its rim, not a pale edge like the player's.
              engine::GameObject& wing = AddHazardPicture(o, left ? "leftWing07" : "rightWing07",
                                                          Wing({30, 90, 100, 255}, false, f), {2.4f, 1.8f}, 9,
                                                          {f * 2.1f, 0.1f});
              engine::Animator& flap = WingFlap(wing, left ? kLeftWingCancelWave : kRightWingCancelWave);
              (left ? boss.animatorLeft07 : boss.animatorRight07) = engine::GameObject::HandleOf(&flap);
              engine::GameObject& glow = engine::AddSpriteChild(wing, left ? "neonFlashLeftWing" : "neonFlashRightWing",
                                                                Wing(look.neonFlash, true, f), {2.6f, 2.0f}, 11);
              glow.SetActive(false);
              AddCalmFlash(glow);
              (left ? boss.neonFlashLeftWing : boss.neonFlashRightWing) = glow.GetHandle();
            }
            // The body glow is the frame's neon flash: the defeat puts it out.
            BuildNeonFlash(o, boss, look.neonFlashSize * look.radius, look.neonFlash);
            boss.neonFlashEnemyCircle = boss.neonFlash;
            engine::GameObject& circle = *boss.neonFlashEnemyCircle;
            engine::Animator& ring = circle.AddComponent<engine::Animator>();
            ring.states[kCirclePulse] = {.duration = 0.15f, .fromScale = 0.8f, .toScale = 1.25f};
            ring.states[kCircleIdle] = {.duration = 0.3f, .fromScale = 1.25f, .toScale = 1};
            boss.neonCicle = engine::GameObject::HandleOf(&ring);
            BuildNeonLine07(o, boss);
            boss.mine = Mine07Template();
            boss.cancelWave = CancelWaveTemplate();
            BuildBossFrameParts(o, boss, look.radius);
          }};
}
