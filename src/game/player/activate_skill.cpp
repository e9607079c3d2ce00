#include "game/player/activate_skill.h"

#include <string_view>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/bosses/boss07/game_boss07_script.h"
#include "game/state/dev_options.h"
#include "game/state/player_stats.h"

namespace {
// Shield phases before its end S, in seconds: shown until S − 1, then hidden, shown, hidden
// and shown for 0.2 s each; gone at S − kShieldOffAt.
bool ShieldShown(float t, float s) { return t < s - 1.0f || (t >= s - 0.8f && t < s - 0.6f) || t >= s - 0.4f; }

struct LoggedSkill {
  std::string_view kind;
  bool PlayerStatsRecord::*flag;
};
constexpr LoggedSkill kLoggedSkills[] = {{"red", &PlayerStatsRecord::prRedShoot},
                                         {"green", &PlayerStatsRecord::prGreenShoot},
                                         {"shield", &PlayerStatsRecord::shieldDeploy}};
}  // namespace

namespace {
// Boss 07 answers each red or green activation with one cancel wave.
void AskBoss07ForACancelWave() {
  if (GameBoss07Script* boss = GameBoss07Script::instance.Get()) boss->cancekWaveTrueFalse = false;
}
}  // namespace

void ActivateSkill::ActiveRedPr() {
  redProjectileSkill = true;
  PlayerStats.prRedShoot = true;
  AskBoss07ForACancelWave();
  SetActive(redPrButton, false);
}

void ActivateSkill::ActiveGreenPr() {
  greenProjectileSkill = true;
  PlayerStats.prGreenShoot = true;
  AskBoss07ForACancelWave();
  SetActive(greenPrButton, false);
}

void ActivateSkill::ActiveShield() {
  shieldSkill = true;
  PlayerStats.shieldDeploy = true;
  SetActive(shieldPrButton, false);
}

void ActivateSkill::Update() {
  SkillKeys();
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
    if (countsForDailyQuest) PlayerStats.dailyUserBothSkillsQuest06 += 1;
  }
}

void ActivateSkill::LateUpdate() { LogSkillChanges(); }

// A key does what a tap on its button does, sound included, and only while the button is there
// to be tapped: not once used, not while the game stands still, not under something that takes
// the tap (the tutorial's tap-to-continue layer).
void ActivateSkill::SkillKeys() {
  if (engine().time.timeScale <= 0) return;
  for (const SkillKey& k : kSkillKeys) {
    if (!engine().input.GetKeyDown(k.key)) continue;
    engine::GameObject* o = (this->*k.button).Get();
    if (!o || !o->ActiveInHierarchy()) continue;
    engine::Button* b = o->GetComponent<engine::Button>();
    if (b && engine::UiSystem::ButtonAt(engine(), b->CanvasCenter()) == b) b->Click();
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
    // Also when something else ended it (the ship's death).
    SetActive(shield, false);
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

// Skills end from many places (their timers, a shock wave, the death, a level start); the log
// hears of every change here, after the frame's updates and sequences.
void ActivateSkill::LogSkillChanges() {
  for (std::size_t i = 0; i < std::size(kLoggedSkills); ++i) {
    const bool on = PlayerStats.*kLoggedSkills[i].flag;
    if (on == logged_[i]) continue;
    logged_[i] = on;
    game::Events().Write(engine(), "skill", {{"kind", kLoggedSkills[i].kind}, {"state", on ? "on" : "off"}});
  }
}
