#pragma once
// GameBoss05Script: boss 05 on the boss frame, without the dive: a side spike every 2 s, neon
// flash cycles below about 75 % health and, below half, lightning series at "CenterPosition"
// alternating with 8 s of patrol.

#include <array>

#include "engine/handle.h"
#include "engine/object_template.h"
#include "game/bosses/boss_frame.h"
#include "game/state/process_statics.h"

class GameBoss05Script : public BossFrame {
 public:
  static inline engine::Handle<GameBoss05Script> instance;

  static constexpr int kTableIndex = 4;
  static constexpr double kSpikeSeconds = 2;
  static constexpr double kAlertSeconds = 0.5;
  static constexpr float kSpikeBeyondAlert = 5;
  static constexpr float kSpikeSpreadY = 10;
  static constexpr float kFlashesBelow = 1.33f;  // maxHealth / 1.33: below about 75 %
  static constexpr float kBlinkSeconds = 0.3f;
  static constexpr float kLinesSeconds = 0.7f;
  static constexpr float kFlashCycle = 10, kFlashCalm = 4;
  static constexpr int kSalvoes = 5;
  static constexpr float kWarningSeconds = 0.5f, kStrikeSeconds = 2, kGapSeconds = 0.5f, kSeriesPause = 8;

  GameBoss05Script() : BossFrame(kTableIndex, false) {}

  bool& gameBossMove = startMovement;  // boss 05's name for the patrol flag
  Object leftSide, rightSide;
  Object leftSidePos, rightSidePos;
  int leftOrRight = 0;
  bool leftSideMoveJustOnce = false, rightSideMoveJustOnce = false;
  bool spikesOnOff = true;
  Object centerPosition;
  engine::Template redLine, lightning;
  std::array<int, 6> degrees{};  // degrees01 … degrees06
  std::array<Object, 6> redLines, lightnings;
  // Its own glow, apart from the frame's: unlike the other bosses it keeps blinking at the defeat.
  Object neonFlash;
  engine::Template neonLines;
  bool neonAttackOnOff = false;
  float neonFlashTimer01 = kBlinkSeconds;
  float neonFlashTimer02 = 0;
  float neonFlashTimer03 = kFlashCycle;
  int timesToDeployLightningAttack = kSalvoes;
  float lightningAttackTimer01 = 0, lightningAttackTimer02 = 0, lightningAttackTimer03 = 0,
        lightningAttackTimer04 = 0;
  bool lightningAttackStage01 = true, lightningAttackStage02 = false, lightningAttackStage03 = false;
  engine::Template spike;
  float yAxisPosDeploy = 0, xAxisPosDeploy = 0;

  void Awake() override { instance = engine::GameObject::HandleOf(this); }

  void DeploySpike(engine::GameObject& alert);
  void NeonFlashAttack();
  void LightningAttack();
  void NeonAttack(const engine::Template& name, float xpos, float ypos);
  void InstantiateLightningAttack(const engine::Template& t, int degrees, std::string_view name);

 protected:
  void FindOwnPositionsAndSpawns() override;
  void StartAttacks() override;
  void AfterLegs() override;

 private:
  engine::Sequence DeploySpikes();
  engine::Sequence TurnOffSideAlert(Object alert);
  void DestroyNamed(const std::array<std::string_view, 6>& objectNames);
};

inline const StaticsReset kGameBoss05Reset{[] { GameBoss05Script::instance.Reset(); }};

// Boss 05's template: body, neon glow, the frame's parts and its attack templates.
engine::Template GameBoss05Template();
