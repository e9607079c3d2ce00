#include "game/bosses/boss05/game_boss05_script.h"

#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss05/destroy_lightning_red_line.h"
#include "game/bosses/boss05/neon_attack05_sc.h"
#include "game/bosses/boss05/spike05_sc.h"
#include "game/bosses/boss_effects.h"
#include "game/state/tags.h"

namespace {

// The six rays of a salvo: each drawn in its own range of degrees, [low, high).
constexpr std::array<std::pair<int, int>, 6> kRayRanges{{{0, 91}, {30, 151}, {90, 181}, {180, 270}, {210, 331}, {270, 360}}};

}  // namespace

void GameBoss05Script::FindOwnPositionsAndSpawns() {
  auto find = [this](std::string_view name) { return engine::GameObject::HandleOf(engine().Find(name)); };
  leftSide = find(names::kBoss05LeftSpikeAttackAlert);
  rightSide = find(names::kBoss05RightSpikeAttackAlert);
  leftSidePos = find(names::kLeftSideAlertPosSpikeAttack);
  rightSidePos = find(names::kRightSideAlertPosSpikeAttack);
  centerPosition = find(names::kCenterPosition);
}

void GameBoss05Script::StartAttacks() { StartSequence(DeploySpikes()); }

engine::Sequence GameBoss05Script::DeploySpikes() {
  do {
    // The upper bound is left out, so the draw is 0 for left or 1 for right.
    leftOrRight = engine().random.Range(0, 2);
    if (!gameBossDestroyed) {
      const bool right = leftOrRight == 1;
      // References, so that the code below serves both sides and sets the chosen side's own flag.
      Object& alert = right ? rightSide : leftSide;
      bool& moved = right ? rightSideMoveJustOnce : leftSideMoveJustOnce;
      if (engine::GameObject* a = alert.Get()) {
        if (!moved)
          if (const engine::GameObject* place = (right ? rightSidePos : leftSidePos).Get())
            a->SetPosition(place->Position());
        // The alert is put in its place only on its side's first turn; later turns just show it
        // again.
        moved = true;
        a->SetActive(true);
        Phase(right ? "spike_right" : "spike_left");
        // Has to follow the placing above, since the spike's start is worked out from the alert's
        // position.
        DeploySpike(*a);
        StartSequence(TurnOffSideAlert(alert));
      }
    }
    co_await engine::Wait(kSpikeSeconds);
  } while (spikesOnOff);
}

// Takes the handle by value because the sequence outlives the caller's loop pass; it keeps its own
// copy across the wait.
engine::Sequence GameBoss05Script::TurnOffSideAlert(Object alert) {
  co_await engine::Wait(kAlertSeconds);
  SetActive(alert, false);
}

void GameBoss05Script::DeploySpike(engine::GameObject& alert) {
  yAxisPosDeploy = engine().random.Range(-kSpikeSpreadY, kSpikeSpreadY);
  // The side is told by comparing objects: a spike for the left alert starts further left, any
  // other further right, so both start on the outer side of their alert.
  xAxisPosDeploy = &alert == leftSide.Get() ? -kSpikeBeyondAlert : kSpikeBeyondAlert;
  if (!spike.build) return;
  const engine::Vec3 p = alert.Position();
  engine().Spawn(spike, {p.x + xAxisPosDeploy, p.y + yAxisPosDeploy, 0});
}

void GameBoss05Script::AfterLegs() {
  if (currentHealth < maxHealth / kFlashesBelow && !neonAttackOnOff) NeonFlashAttack();
  if (currentHealth < 0.5f * maxHealth) LightningAttack();
}

// neonFlashTimer03 counts down through one cycle. From kFlashCycle to kFlashCalm the glow blinks
// and lines are fired, from there to 0 the glow stays off, and below 0 the cycle starts over. The
// other two timers run only in the first part.
void GameBoss05Script::NeonFlashAttack() {
  const float dt = engine().time.deltaTime;
  if (neonFlashTimer03 >= kFlashCalm && neonFlashTimer03 <= kFlashCycle) {
    // Not for the single frame between two salvoes of a series.
    const bool betweenSalvoes = currentHealth < 0.5f * maxHealth && timesToDeployLightningAttack > 0;
    // The timer equals kFlashCycle only before the first subtraction of a cycle, so the phase is
    // reported once and not on each frame.
    if (neonFlashTimer03 == kFlashCycle && !betweenSalvoes) Phase("neon_flashes");
    neonFlashTimer03 -= dt;
    neonFlashTimer01 -= dt;
    neonFlashTimer02 -= dt;
    // One blink is a countdown from kBlinkSeconds: lit in the upper half, dark in the lower, then
    // loaded again.
    if (neonFlashTimer01 > kBlinkSeconds / 2) {
      SetActive(neonFlash, true);
    } else if (neonFlashTimer01 > 0 && neonFlashTimer01 < kBlinkSeconds / 2) {
      SetActive(neonFlash, false);
    } else {
      neonFlashTimer01 = kBlinkSeconds;
    }
    if (neonFlashTimer02 < 0) {
      // Two lines leave together, 2 units to either side of the boss's centre and half a unit
      // below it.
      NeonAttack(neonLines, -2, -0.5f);
      NeonAttack(neonLines, 2, -0.5f);
      neonFlashTimer02 = kLinesSeconds;
    }
  } else if (neonFlashTimer03 >= 0 && neonFlashTimer03 < kFlashCalm) {
    SetActive(neonFlash, false);
    neonFlashTimer03 -= dt;
  } else {
    neonFlashTimer03 = kFlashCycle;
  }
}

// Steps a series of salvoes, each going through warning, strike and gap. Three stage flags say
// which step is due and a timer for each step says when. The method returns early while the series
// rests or the boss is still on its way to the centre.
void GameBoss05Script::LightningAttack() {
  const float dt = engine().time.deltaTime;
  // Runs on during a salvo too, but each salvo's end loads it again, so the full pause counts from
  // the last one.
  lightningAttackTimer04 -= dt;
  if (timesToDeployLightningAttack < 1) {
    // Only sets the number of salvoes; the first one begins on the next frame.
    if (lightningAttackTimer04 < 0 && !gameBossDestroyed) timesToDeployLightningAttack = kSalvoes;
    return;
  }
  // The flash step may have lit the glow earlier in this same frame, so it is put out here.
  SetActive(neonFlash, false);
  gameBossMove = false;
  neonAttackOnOff = true;
  const engine::GameObject* centre = centerPosition.Get();
  // The stage timers below stand still until the boss has arrived, so the warning begins only at
  // the centre.
  if (!centre || !StepTowards(*centre, moveSpeed)) return;
  lightningAttackTimer01 -= dt;
  lightningAttackTimer02 -= dt;
  lightningAttackTimer03 -= dt;
  if (lightningAttackStage01 && !gameBossDestroyed) {
    Phase("lightning_warning");
    for (std::size_t i = 0; i < degrees.size(); ++i) {
      // The angles are kept so that the strike falls exactly along the warning lines. The upper
      // bound is left out: the range {30, 151} gives 30 to 150 degrees.
      degrees[i] = engine().random.Range(kRayRanges[i].first, kRayRanges[i].second);
      InstantiateLightningAttack(redLine, degrees[i], names::kRedLines[i]);
    }
    lightningAttackStage01 = false;
    lightningAttackStage02 = true;
    // All three timers fall on every frame at the centre and may be far below 0 by now, so each is
    // loaded just as its step begins.
    lightningAttackTimer01 = kWarningSeconds;
  } else if (lightningAttackStage02 && lightningAttackTimer01 < 0 && !gameBossDestroyed) {
    // The lines go before the lightning appears, in the same frame, so there is no gap between
    // warning and strike.
    DestroyNamed(names::kRedLines);
    Phase("lightning_strike");
    for (std::size_t i = 0; i < degrees.size(); ++i)
      InstantiateLightningAttack(lightning, degrees[i], names::kLightningStrikes[i]);
    lightningAttackStage02 = false;
    lightningAttackStage03 = true;
    lightningAttackTimer02 = kStrikeSeconds;
  } else if (lightningAttackStage03 && lightningAttackTimer02 < 0 && !gameBossDestroyed) {
    DestroyNamed(names::kLightningStrikes);
    // With all three flags clear, only this timer holds back the end of the salvo, so it must be
    // loaded here.
    lightningAttackTimer03 = kGapSeconds;
    lightningAttackStage03 = false;
  } else if (lightningAttackTimer03 < 0 && !lightningAttackStage01 && !lightningAttackStage02 &&
             !lightningAttackStage03 && !gameBossDestroyed) {
    // Ends one salvo. If the counter is still above 0, the next frame holds the boss again; from 1
    // it drops to 0, and the patrol and the flashes go on until the pause is over.
    gameBossMove = true;
    lightningAttackStage01 = true;
    neonAttackOnOff = false;
    // The flashes start again with a whole cycle instead of at the point where the salvo broke in.
    neonFlashTimer03 = kFlashCycle;
    timesToDeployLightningAttack -= 1;
    lightningAttackTimer04 = kSeriesPause;
    if (timesToDeployLightningAttack < 1) Phase("lightning_rest");
  }
}

// Removes one object for each name; names that are not found are passed over.
void GameBoss05Script::DestroyNamed(const std::array<std::string_view, 6>& objectNames) {
  for (std::string_view name : objectNames)
    if (engine::GameObject* o = engine().Find(name)) engine().Destroy(*o);
}

// Despite its name, the first parameter is the template to spawn; the numbers are offsets from the
// boss's centre.
void GameBoss05Script::NeonAttack(const engine::Template& name, float xpos, float ypos) {
  if (!name.build) return;
  const engine::Vec3 p = gameObject().Position();
  engine().Spawn(name, {p.x + xpos, p.y + ypos, 0});
}

void GameBoss05Script::InstantiateLightningAttack(const engine::Template& t, int turn, std::string_view name) {
  if (!t.build) return;
  const engine::Vec3 p = gameObject().Position();
  // The ray is built pointing up, so the turn about z is its direction: 0 is up and 90 is left.
  engine::GameObject& o = engine().Spawn(t, {p.x, p.y, 0}, {0, 0, static_cast<float>(turn)});
  // DestroyNamed finds the ray by this name, so it must come from the same lists.
  o.name = std::string(name);
  // Kept under its place in the salvo: RedLine01 … 06 or Lightning01 … 06.
  for (std::size_t i = 0; i < names::kRedLines.size(); ++i) {
    // A name belongs to one of the two lists, so a call fills a single slot in either redLines or
    // lightnings.
    if (name == names::kRedLines[i]) redLines[i] = o.GetHandle();
    if (name == names::kLightningStrikes[i]) lightnings[i] = o.GetHandle();
  }
}

engine::Template GameBoss05Template() {
  return {"GameBoss05", [](engine::GameObject& o) {
            const BossLook& look = AllBossLooks().boss05;
            GameBoss05Script& boss = BuildBoss<GameBoss05Script>(o, look);
            // Wired into its own glow rather than the frame's, which the defeat would hide.
            boss.neonFlash = boss.BossFrame::neonFlash;
            boss.BossFrame::neonFlash = {};
            boss.spike = Spike05Template();
            boss.neonLines = NeonLines05Template();
            boss.redLine = RedLine05Template();
            boss.lightning = Lightning05Template();
            BuildBossFrameParts(o, boss, look.radius);
          }};
}
