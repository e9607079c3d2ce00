#include "game/bosses/boss02/game_boss02_script.h"

#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss02/poison_cloud_sc.h"
#include "game/bosses/boss02/shoot_towards_player.h"
#include "game/bosses/boss_effects.h"
#include "game/state/level_run.h"
#include "game/state/tags.h"

// The comparison is strict, so a boss exactly on a threshold does not get that cloud. With 100
// maximum health the divisors 1.25, 1.66, 2.5 and 5 put the thresholds at 80, about 60.24, 40 and
// 20.
bool GameBoss02Script::CloudDue(const SalvoCloud& c, float currentHealth, float maxHealth) {
  // A divisor of 0 is handled before the divisions below; such a cloud comes at any health from 0
  // up, but not below 0.
  if (c.divisor == 0) return currentHealth >= 0;
  if (c.singlePrecision) return currentHealth < maxHealth / static_cast<float>(c.divisor);
  return static_cast<double>(currentHealth) < static_cast<double>(maxHealth) / c.divisor;
}

void GameBoss02Script::StartAttacks() { cloudSequence_ = StartSequence(StartPoisonCloudAttack()); }

engine::Sequence GameBoss02Script::StartPoisonCloudAttack() {
  while (true) {
    co_await engine::Wait(kSalvoSeconds);
    // Behind the lose screen nobody shoots clouds down: more would only pile up without end.
    if (!gameBossDestroyed && !LevelRun.destroyPlayer) PoisonCloudSalvo();
  }
}

// At 50 of 100 health four clouds come: the two without a divisor and those with thresholds 80 and
// 60.24, but not those at 40 and 20.
void GameBoss02Script::PoisonCloudSalvo() {
  Phase("poison_cloud_salvo");
  // Each test on the health at this moment; every cloud whose test holds comes.
  for (const SalvoCloud& c : kSalvo)
    if (CloudDue(c, currentHealth, maxHealth)) InstantiatePoisonCloud(poisonCloud, c.offset.x, c.offset.y);
}

void GameBoss02Script::InstantiatePoisonCloud(const engine::Template& cloud, float xPos, float yPos) {
  // A template with no build function means there is nothing to spawn, so the call does nothing.
  if (!cloud.build) return;
  const engine::Vec3 p = gameObject().Position();
  // The offset is added to the boss's position as it is: a boss at (1, 3) with the offset (-3.7,
  // -2) puts the cloud at (-2.7, 1).
  engine().Spawn(cloud, {p.x + xPos, p.y + yPos, 0});
}

void GameBoss02Script::ColourOn() { neonSequence_ = StartSequence(NeonVolleys()); }

// One pass of the loop is one volley; the last one hands the patrol back for the rest.
engine::Sequence GameBoss02Script::NeonVolleys() {
  Phase("neon_attack");
  while (true) {
    callJust1Time = true;
    SetActive(neonFlash, true);
    NeonAttack(neonAttack, kShotLeft.x, kShotLeft.y);
    NeonAttack(neonAttack, kShotRight.x, kShotRight.y);
    co_await engine::Wait(kFlashSeconds);
    SetActive(neonFlash, false);
    if (!AnotherVolley(timeToDeployNeonAttack, kLastVolley)) co_return;
    co_await engine::Wait(kVolleyGapSeconds);
  }
}

void GameBoss02Script::NeonAttack(const engine::Template& name, float xpos, float ypos) {
  if (!name.build) return;
  const engine::Vec3 p = gameObject().Position();
  engine().Spawn(name, {p.x + xpos, p.y + ypos, 0});
}

void GameBoss02Script::StopAttacks() {
  StopSequence(cloudSequence_);
  StopSequence(neonSequence_);
}

namespace {


}  // namespace

engine::Template GameBoss02Template() {
  return {
      "GameBoss02", [](engine::GameObject& o) {
        const BossLook& look = AllBossLooks().boss02;
        GameBoss02Script& boss = BuildBoss<GameBoss02Script>(o, look);
        boss.poisonCloud = PoisonCloudTemplate();
        boss.neonAttack = AimedShotTemplate();
        BuildBossFrameParts(o, boss, look.radius);
      }};
}
