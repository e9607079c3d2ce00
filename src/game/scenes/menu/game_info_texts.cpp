#include "game/scenes/menu/game_info_texts.h"

#include <cstdio>

#include "game/enemies/attack_fan_move.h"
#include "game/enemies/bubble_sc.h"
#include "game/enemies/death_drop_sc.h"
#include "game/player/activate_skill.h"
#include "game/player/pl_destroy.h"
#include "game/state/player_stats.h"
#include "game/state/public_static_scripts.h"

namespace {

// Whole seconds without decimals, others as the battle has them ("3.35 s").
std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", s);
  return text;
}

double DropSeconds(DeathDropKind kind) { return kDeathDrops[static_cast<std::size_t>(kind)].lifetime; }

// "Smallest: 1 in 8 leave …": the two draws of the drop match once in `dropChanceRange`.
std::string SmallestLeave(const BubbleColourInfo& info, const std::string& what) {
  return "Smallest: 1 in " + std::to_string(info.dropChanceRange) + " leave " + what + ".";
}

std::string Fan(const char* what, const std::string& effect) {
  return "Smallest: a fan of " + std::to_string(kAttackFanVelocities.size()) + " " + what + ", each " + effect + ".";
}

std::string DefenceLine(const BubbleColourInfo& info) {
  switch (info.extra) {
    case BubbleExtra::Spikes: return "Its spikes destroy the ship, as the bubble does.";
    case BubbleExtra::ShieldCycle:
      return "Shield up " + Seconds(BubbleSc::kShieldUpSeconds) + " of every " +
             Seconds(BubbleSc::kShieldCycleSeconds) + ": your shots break on it.";
    case BubbleExtra::None: break;
  }
  if (info.scoreFactor > 1) return "Scores " + std::to_string(info.scoreFactor) + " times as much per hit.";
  return "Bounces around; splits in two when shot down.";
}

std::string DeathLine(const BubbleColourInfo& info) {
  switch (info.death) {
    case BubbleDeath::BlackHole: return SmallestLeave(info, "a black hole whose centre destroys the ship");
    case BubbleDeath::RemoveSpikes: return "Its spikes go with its smallest size.";
    case BubbleDeath::ShockWave:
      return SmallestLeave(info, "a shock wave (" + Seconds(DropSeconds(DeathDropKind::ShockWave)) +
                                     ") that ends your red and green skills");
    case BubbleDeath::GreenSmoke: return SmallestLeave(info, "deadly green smoke that sinks");
    case BubbleDeath::LightningFan:
      return Fan("lightning bolts", "freezing the ship for " + Seconds(PlDestroy::kLightningSeconds));
    case BubbleDeath::GlueFan: return Fan("glue shots", "slowing the ship for " + Seconds(PlDestroy::kGlueSeconds));
    case BubbleDeath::PinkFan: return Fan("pink shots", "silencing your weapon for " + Seconds(PlDestroy::kPinkSeconds));
    case BubbleDeath::HealSign:
      return "Smallest: leaves a heal sign (" + Seconds(DropSeconds(DeathDropKind::HealSign)) +
             ") that heals the next bubble fully.";
    case BubbleDeath::Nothing: break;
  }
  return "Its smallest size leaves nothing behind.";
}

}  // namespace

std::string GameInfoColourName(BubbleColour colour) {
  std::string name(ColourInfo(colour).name);
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name + " bubble";
}

std::string GameInfoColourLines(BubbleColour colour) {
  const BubbleColourInfo& info = ColourInfo(colour);
  return DefenceLine(info) + "\n" + DeathLine(info) + "\nPoison hurts it for " +
         Seconds(PlayerStats.*info.poisonPeriod) + ".";
}

std::string GameInfoSkillName(GameInfoSkill skill) {
  switch (skill) {
    case GameInfoSkill::Red: return "Red projectiles";
    case GameInfoSkill::Green: return "Poison clouds";
    case GameInfoSkill::Shield: return "Shield";
    case GameInfoSkill::SecondLife: return "Second life";
  }
  return {};
}

float GameInfoSkillSeconds(GameInfoSkill skill) {
  switch (skill) {
    case GameInfoSkill::Red: return PlayerStats.playerRedAttSec;
    case GameInfoSkill::Green: return PlayerStats.playerGreenAttSec;
    // A second life raises the same shield as the button.
    case GameInfoSkill::Shield:
    case GameInfoSkill::SecondLife: return static_cast<float>(PlayerStats.playerShieldSec) - ActivateSkill::kShieldOffAt;
  }
  return 0;
}

std::string GameInfoSkillLines(GameInfoSkill skill) {
  // One decimal, as the upgrades page shows the durations.
  const std::string s = FormatFixed(GameInfoSkillSeconds(skill), 1) + " s";
  switch (skill) {
    case GameInfoSkill::Red:
      return "Red shots with double damage for " + s + ".\nOnce per attempt; upgrades make it last longer.";
    case GameInfoSkill::Green:
      return "Poison clouds join your fire for " + s + ".\nOnce per attempt; upgrades make it last longer.";
    case GameInfoSkill::Shield:
      return "The ship ignores every contact for " + s + ".\nOnce per attempt.";
    case GameInfoSkill::SecondLife:
      return "Once per attempt an advert brings the ship back, shielded for " + s + ".";
  }
  return {};
}
