#pragma once
// The enemy census: CheckEnemyCount (per colour the collect and x3 buttons, their greyed twins and
// the red dot) and the ten progress labels BlackEnemyDCount … RedEnemyDCount. A stage pays once
// when the colour's kills reach its multiple of 1000; collecting raises the target.

#include <array>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"
#include "game/state/census_entries.h"
#include "game/state/process_statics.h"

class CheckEnemyCount : public engine::Behaviour {
 public:
  static inline engine::Handle<CheckEnemyCount> instance;
  static inline int destroyTargetNumber = 1000;
  static constexpr int kStageGemstones = 5;

  using Object = engine::Handle<engine::GameObject>;
  Object alertDot;
  bool alertDotIsOn = false;
  // Per entry in the census order: blackEnemyCollectButton, blackEnemyCollectButtonX3,
  // blackEnemyCollectButtonGrey, blackEnemyCollectButtonX3Grey, then the same for blue …
  struct EntryButtons {
    Object collect, collectX3, collectGrey, collectX3Grey;
  };
  std::array<EntryButtons, kCensusEntryCount> buttons;

  void Awake() override;
  void Update() override;

  // CollectButtonBlack … CollectButtonRed: the entry's stage goes up and it pays.
  void CollectButtonOf(int entry);
  void CollectButton();
  // CollectButtonBlackX3 … CollectButtonRedX3: the stage through an advert, which pays 15.
  void CollectButtonX3Of(int entry);
  void ColleckGreyButton();
  void TurnAlertDotOff();

  // The kills the entry's stage asks for, and whether they are reached. In 64 bits, so that a
  // stage from an edited save cannot overflow the target.
  static long long Target(int entry);
  static bool Ripe(int entry);
};

inline const StaticsReset kCheckEnemyCountReset{[] {
  CheckEnemyCount::instance.Reset();
  CheckEnemyCount::destroyTargetNumber = 1000;
}};

// BlackEnemyDCount … RedEnemyDCount: "kills/target" of one entry, on the label of its object.
template <int kEntry>
class EnemyDCount : public engine::Behaviour {
 public:
  engine::Label* enemyType = nullptr;
  void Start() override { enemyType = gameObject().template GetComponent<engine::Label>(); }
  void Update() override {
    if (enemyType)
      enemyType->SetText(std::to_string(CensusKills(kEntry)) + "/" + std::to_string(CheckEnemyCount::Target(kEntry)));
  }
};
using BlackEnemyDCount = EnemyDCount<0>;
using BlueEnemyDCount = EnemyDCount<1>;
using CancelEnemyDCount = EnemyDCount<2>;
using GreenEnemyDCount = EnemyDCount<3>;
using GoldEnemyDCount = EnemyDCount<4>;
using LightningEnemyDCount = EnemyDCount<5>;
using OrangeEnemyDCount = EnemyDCount<6>;
using PinkEnemyDCount = EnemyDCount<7>;
using PurpleEnemyDCount = EnemyDCount<8>;
using RedEnemyDCount = EnemyDCount<9>;
