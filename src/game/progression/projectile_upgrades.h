#pragma once
// The three projectile upgrades (blue damage, poison skill, fire skill): the price labels, the
// effect labels and the upgrade buttons, each role written once and driven by the kind table.

#include <array>
#include <string>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"
#include "game/state/player_stats.h"
#include "game/state/process_statics.h"

enum class PrKind { Blue, Green, Red };

struct UpgradeKindRow {
  float baseCost;
  int PlayerStatsRecord::*level;
  float PlayerStatsRecord::*seconds;  // the skill duration an upgrade lengthens; null for blue
};

inline constexpr int kUpgradeLevelCap = 591;
inline constexpr std::array<UpgradeKindRow, 3> kUpgradeKinds{{
    {10000, &PlayerStatsRecord::bluePrUpTimes, nullptr},
    {16000, &PlayerStatsRecord::greenPrUpTimes, &PlayerStatsRecord::playerGreenAttSec},
    {35000, &PlayerStatsRecord::redPrUpTimes, &PlayerStatsRecord::playerRedAttSec},
}};
constexpr const UpgradeKindRow& UpgradeKind(PrKind k) { return kUpgradeKinds[static_cast<std::size_t>(k)]; }

// The price label; its static `baseCost` is what the upgrade buttons charge by.
template <PrKind K>
class UpgradeCostPr : public engine::Behaviour {
 public:
  static inline float baseCost = UpgradeKind(K).baseCost;
  static constexpr bool kCapped = K != PrKind::Blue;

  engine::Label* upgradeCostText = nullptr;
  float costText = 0;
  std::string costToDisplayText;
  std::string simbolText;
  engine::Handle<engine::GameObject> bubbleCoinImage;  // green and red only

  void Start() override;
  void Update() override;
};
using UpgradeCostBluePr = UpgradeCostPr<PrKind::Blue>;
using UpgradeCostGreenPr = UpgradeCostPr<PrKind::Green>;
using UpgradeCostRedPr = UpgradeCostPr<PrKind::Red>;

inline const StaticsReset kUpgradeCostReset{[] {
  UpgradeCostBluePr::baseCost = UpgradeKind(PrKind::Blue).baseCost;
  UpgradeCostGreenPr::baseCost = UpgradeKind(PrKind::Green).baseCost;
  UpgradeCostRedPr::baseCost = UpgradeKind(PrKind::Red).baseCost;
}};

// The effect label: the current effect and upgrade level.
template <PrKind K>
class MinMaxPr : public engine::Behaviour {
 public:
  engine::Label* minMaxText = nullptr;
  std::string showResult;  // green and red: the seconds with one decimal

  void Start() override;
  void Update() override;
  std::string Text();
};
using MinMaxBluePr = MinMaxPr<PrKind::Blue>;
using MinMaxGreenPr = MinMaxPr<PrKind::Green>;
using MinMaxRedPr = MinMaxPr<PrKind::Red>;

class UpButtonBlue : public engine::Behaviour {
 public:
  void UpgradeBluePr();
};

class UpButtonGreen : public engine::Behaviour {
 public:
  void UpgradeGreenPr();
};

class UpButtonRed : public engine::Behaviour {
 public:
  void UpgradeRedPr();
};
