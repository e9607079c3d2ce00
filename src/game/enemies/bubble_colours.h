#pragma once
// What sets the ten bubble colours apart: tag, child template name, poison period, score,
// extra behaviour and the death action of the smallest size.

#include <array>
#include <string_view>

#include "game/state/player_stats.h"
#include "game/state/tags.h"

enum class BubbleColour { Black, Blue, Cancel, Gold, Green, Lightning, Orange, Pink, Purple, Red };

inline constexpr int kBubbleColourCount = 10;
inline constexpr int kBubbleSmallest = 1;
inline constexpr int kBubbleLargest = 5;

enum class BubbleExtra { None, Spikes, ShieldCycle };

enum class BubbleDeath {
  Nothing,
  BlackHole,     // 1 in 8, named BlackHole0, BlackHole1, …
  RemoveSpikes,  // blue: the spikes go with it
  ShockWave,     // 1 in 10
  GreenSmoke,    // 1 in 8
  LightningFan,
  GlueFan,
  PinkFan,
  HealSign,  // always
};

struct BubbleColourInfo {
  BubbleColour colour;
  std::string_view name;           // for the event log: "black", "blue", …
  std::string_view tag;            // every size carries it
  std::string_view childTemplate;  // the child template's name without its size: "blackEnemy" → blackEnemy3
  float PlayerStatsRecord::*poisonPeriod;
  int scoreFactor;  // a damaging hit scores this times a draw
  BubbleExtra extra;
  BubbleDeath death;
  int PlayerStatsRecord::*destroyCount;  // counted when a size-1 bubble dies
  int dropChanceRange;  // the two draws in [0, range) must match for a drop; 0 when not drawn
  float dropDepth;      // the drop's depth offset from the bubble
};

inline constexpr std::array<BubbleColourInfo, kBubbleColourCount> kBubbleColours{{
    {BubbleColour::Black, "black", tags::kBlackEnemy, "blackEnemy", &PlayerStatsRecord::poisonActiveDuration, 1, BubbleExtra::None,
     BubbleDeath::BlackHole, &PlayerStatsRecord::blackEnemyDestroyCount, 8, 0.01f},
    {BubbleColour::Blue, "blue", tags::kBlueEnemy, "blueeEnemy", &PlayerStatsRecord::poisonActiveDuration, 1, BubbleExtra::Spikes,
     BubbleDeath::RemoveSpikes, &PlayerStatsRecord::blueEnemyDestroyCount, 0, 0},
    {BubbleColour::Cancel, "cancel", tags::kCancelEnemy, "cancellEnemy", &PlayerStatsRecord::poisonActiveDuration, 1,
     BubbleExtra::None, BubbleDeath::ShockWave, &PlayerStatsRecord::cancelEnemyDestroyCount, 10, 0.5f},
    {BubbleColour::Gold, "gold", tags::kGoldEnemy, "golddEnemy", &PlayerStatsRecord::poisonActiveDuration, 2, BubbleExtra::None,
     BubbleDeath::Nothing, &PlayerStatsRecord::goldEnemyDestroyCount, 0, 0},
    {BubbleColour::Green, "green", tags::kGreenEnemy, "greenEnemy", &PlayerStatsRecord::poisonActiveDuration, 1, BubbleExtra::None,
     BubbleDeath::GreenSmoke, &PlayerStatsRecord::greenEnemyDestroyCount, 8, 0.01f},
    {BubbleColour::Lightning, "lightning", tags::kLightningBubble, "lightningBEnemy", &PlayerStatsRecord::poisonActiveDuration, 1,
     BubbleExtra::None, BubbleDeath::LightningFan, &PlayerStatsRecord::lightningEnemyDestroyCount, 0, 0.01f},
    {BubbleColour::Orange, "orange", tags::kOrangeEnemy, "orangeeEnemy", &PlayerStatsRecord::greenPrPoisonActiveTime, 1,
     BubbleExtra::None, BubbleDeath::GlueFan, &PlayerStatsRecord::orangeEnemyDestroyCount, 0, 0.01f},
    {BubbleColour::Pink, "pink", tags::kPinkEnemy, "pinkkEnemy", &PlayerStatsRecord::greenPrPoisonActiveTime, 1, BubbleExtra::None,
     BubbleDeath::PinkFan, &PlayerStatsRecord::pinkEnemyDestroyCount, 0, 0.01f},
    {BubbleColour::Purple, "purple", tags::kPurpleEnemy, "purpleBubble", &PlayerStatsRecord::greenPrPoisonActiveTime, 1,
     BubbleExtra::ShieldCycle, BubbleDeath::Nothing, &PlayerStatsRecord::purpleEnemyDestroyCount, 0, 0},
    {BubbleColour::Red, "red", tags::kRedEnemy, "redEnemy", &PlayerStatsRecord::greenPrPoisonActiveTime, 1, BubbleExtra::None,
     BubbleDeath::HealSign, &PlayerStatsRecord::redEnemyDestroyCount, 0, 0.01f},
}};

constexpr const BubbleColourInfo& ColourInfo(BubbleColour c) { return kBubbleColours[static_cast<int>(c)]; }

// The level director draws colours 0 … 9 in this order, the same as the table.
static_assert(static_cast<int>(BubbleColour::Red) == 9);
