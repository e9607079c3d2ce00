#include "game/player/activate_skill.h"

#include "engine/engine.h"
#include "game/state/player_stats.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* o = h.Get()) o->SetActive(on);
}

// Shield phases before its end S, in seconds: shown until S − 1, then hidden, shown, hidden
// and shown for 0.2 s each; gone at S − 0.2.
constexpr float kShieldOffAt = 0.2f;
bool ShieldShown(float t, float s) { return t < s - 1.0f || (t >= s - 0.8f && t < s - 0.6f) || t >= s - 0.4f; }
}  // namespace

void ActivateSkill::ActiveRedPr() {
  redProjectileSkill = true;
  PlayerStats.prRedShoot = true;
  SetActive(redPrButton, false);
}

void ActivateSkill::ActiveGreenPr() {
  greenProjectileSkill = true;
  PlayerStats.prGreenShoot = true;
  SetActive(greenPrButton, false);
}

void ActivateSkill::ActiveShield() {
  shieldSkill = true;
  PlayerStats.shieldDeploy = true;
  SetActive(shieldPrButton, false);
}

void ActivateSkill::Update() {
  if (PlayerStats.prRedShoot && !redTimerRunning_) {
    redTimerRunning_ = true;
    StartSequence(EndSkill(&PlayerStats.prRedShoot, PlayerStats.playerRedAttSec, &redTimerRunning_));
  }
  if (PlayerStats.prGreenShoot && !greenTimerRunning_) {
    greenTimerRunning_ = true;
    StartSequence(EndSkill(&PlayerStats.prGreenShoot, PlayerStats.playerGreenAttSec, &greenTimerRunning_));
  }
  ShieldTimer();
  if (redProjectileSkill && greenProjectileSkill && shieldSkill) {
    redProjectileSkill = greenProjectileSkill = shieldSkill = false;
    PlayerStats.dailyUserBothSkillsQuest06 += 1;
  }
}

engine::Sequence ActivateSkill::EndSkill(bool* skillFlag, float seconds, bool* timerRunning) {
  co_await engine::Wait(seconds);
  *skillFlag = false;
  *timerRunning = false;
}

void ActivateSkill::ShieldTimer() {
  if (!PlayerStats.shieldDeploy) {
    shieldPrTime = 0;
    return;
  }
  const float s = static_cast<float>(PlayerStats.playerShieldSec);
  if (shieldPrTime >= s - kShieldOffAt) {
    PlayerStats.shieldDeploy = false;
    SetActive(shield, false);
    return;
  }
  SetActive(shield, ShieldShown(shieldPrTime, s));
  shieldPrTime += engine().time.deltaTime;
}
