#include "game/progression/projectile_upgrades.h"

#include <cstdio>

#include "engine/engine.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/menu_feedback.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/state/save_manager.h"

namespace {

std::string Fixed(float value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
  return buf;
}

// Member access binds before .*, so the kind's row is looked up first and its level pointer is
// then applied to PlayerStats. The reference lets callers raise the stored level directly.
int& Level(PrKind k) { return PlayerStats.*UpgradeKind(k).level; }

void PlayButtonSound() {
  if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->PlayButtonSound();
}

// Green and red: paid from the coins, refused at the cap whatever the balance.
void UpgradeSkill(engine::Engine& engine, PrKind k, float baseCost) {
  // A reference, so the price must be taken before the level goes up. Green at level 3 costs 16000
  // * 3 = 48000 and moves to level 4.
  int& level = Level(k);
  const float price = baseCost * static_cast<float>(level);
  // The last sale happens at level 590 and reaches the cap of 591.
  if (PlayerStats.playerBubbleCoin < price || level > kUpgradeLevelCap - 1) {
    RefusePress(engine, level == kUpgradeLevelCap ? alert_texts::kMaximumUpgradeLevel : alert_texts::kNotEnoughBubbleCoin);
    return;
  }
  PlayButtonSound();
  ShowMenuAlert(alert_texts::kUpgraded);
  PlayerStats.playerBubbleCoin -= price;
  level += 1;
  // The row's seconds pointer must not be null here, which is why blue cannot go through this
  // function.
  PlayerStats.*UpgradeKind(k).seconds += 0.1f;
  SaveManager::saveAfterAction = true;
}

}  // namespace

template <PrKind K>
void UpgradeCostPr<K>::Start() {
  upgradeCostText = gameObject().template GetComponent<engine::Label>();
}

template <PrKind K>
void UpgradeCostPr<K>::Update() {
  // Writes the text worked out by the previous Update, so a new price reaches the label one update
  // later.
  if (upgradeCostText) upgradeCostText->SetText(costToDisplayText + simbolText);
  const int level = Level(K);
  // Blue is not capped, so it always goes on to the price below.
  if (kCapped && level == kUpgradeLevelCap) {
    costToDisplayText = "Max";
    simbolText.clear();
    if (engine::GameObject* coin = bubbleCoinImage.Get()) coin->SetActive(false);
    return;
  }
  const float price = baseCost * static_cast<float>(level);
  // The largest unit is tested first. Blue at level 25 costs 250000 and becomes "250.00" with "k";
  // at level 100 it becomes "1.00" with "m".
  if (price >= 1e9f) {
    costText = price / 1e9f;
    simbolText = "b";
  } else if (price >= 1e6f) {
    costText = price / 1e6f;
    simbolText = "m";
  } else if (price >= 1000) {
    costText = price / 1000;
    simbolText = "k";
  } else {
    simbolText.clear();
  }
  costToDisplayText = Fixed(costText, 2);
}

template <PrKind K>
void MinMaxPr<K>::Start() {
  minMaxText = gameObject().template GetComponent<engine::Label>();
  if (minMaxText) minMaxText->SetText(Text());
}

template <PrKind K>
void MinMaxPr<K>::Update() {
  if (minMaxText) minMaxText->SetText(Text());
}

template <PrKind K>
std::string MinMaxPr<K>::Text() {
  const PlayerStatsRecord& p = PlayerStats;
  if constexpr (K == PrKind::Blue) {
    return std::to_string(p.playerBlueAttMin) + " Min / " + std::to_string(p.playerBlueAttMax) + " Max attack\n" +
           std::to_string(p.bluePrUpTimes) + "lvl";
  } else if constexpr (K == PrKind::Green) {
    showResult = Fixed(p.playerGreenAttSec, 1);
    return showResult + " sec duration\nPoison skill " + std::to_string(p.greenPrUpTimes) + "lvl";
  } else {
    showResult = Fixed(p.playerRedAttSec, 1);
    return showResult + " sec Fire skill duration\n" + std::to_string(p.redPrUpTimes) + "lvl";
  }
}

// The template bodies live in this .cpp, so other source files can link only to the kinds
// instantiated here; a new kind needs its own two lines.
template class UpgradeCostPr<PrKind::Blue>;
template class UpgradeCostPr<PrKind::Green>;
template class UpgradeCostPr<PrKind::Red>;
template class MinMaxPr<PrKind::Blue>;
template class MinMaxPr<PrKind::Green>;
template class MinMaxPr<PrKind::Red>;

// Blue raises two damage numbers instead of a duration and has no level cap. At level 3 it costs
// 30000, and each purchase widens the gap between minimum and maximum by 1.
void UpButtonBlue::UpgradeBluePr() {
  const float price = UpgradeCostBluePr::baseCost * static_cast<float>(PlayerStats.bluePrUpTimes);
  if (PlayerStats.playerBubbleCoin < price) {
    RefusePress(engine(), alert_texts::kNotEnoughBubbleCoin);
    return;
  }
  PlayButtonSound();
  ShowMenuAlert(alert_texts::kUpgraded);
  PlayerStats.playerBlueAttMin += 1;
  PlayerStats.playerBlueAttMax += 2;
  PlayerStats.playerBubbleCoin -= price;
  PlayerStats.bluePrUpTimes += 1;
  SaveManager::saveAfterAction = true;
}

void UpButtonGreen::UpgradeGreenPr() { UpgradeSkill(engine(), PrKind::Green, UpgradeCostGreenPr::baseCost); }
void UpButtonRed::UpgradeRedPr() { UpgradeSkill(engine(), PrKind::Red, UpgradeCostRedPr::baseCost); }
