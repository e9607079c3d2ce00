#pragma once
// GameBoss07Script: boss 07 on the boss frame: a field of ten mines every 6 s, a cancel wave for
// each red or green skill the player switches on and, below half health, the neon attack of 21
// glow pulses with a line sweeping the screen every sixth pulse, followed by 10 s of patrol.

#include <array>

#include "engine/animator.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "game/bosses/boss_frame.h"
#include "game/state/process_statics.h"

class GameBoss07Script : public BossFrame {
 public:
  static inline engine::Handle<GameBoss07Script> instance;
  using Animator = engine::Handle<engine::Animator>;

  static constexpr int kTableIndex = 5;
  static constexpr double kFirstMinesSeconds = 2;
  static constexpr double kMineFieldSeconds = 6;
  static constexpr double kMineLifetime = 4;
  static constexpr int kMinesPerField = 10;
  static constexpr int kMineSpreadX = 8, kMineSpreadY = 14;  // draws in [-8, 8) and [-14, 14)
  static constexpr float kCancelWaveBelow = 1.1f;
  static constexpr double kCancelWaveLifetime = 0.55;
  static constexpr int kLastPulse = 20;  // pulses 0 … 20: 21 in one attack
  static constexpr int kPulsesPerSweep = 6;
  static constexpr double kPulseHalfSeconds = 0.15;

  GameBoss07Script() : BossFrame(kTableIndex) {}

  Object centerPosition;
  engine::Template mine;
  int numberOfMinesToDeploy = 0;
  bool cancekWaveTrueFalse = false;  // the wave for the latest skill activation has been sent
  engine::Template cancelWave;
  Animator animatorLeft07, animatorRight07;
  int timesToDeployNeonAttack = 0;
  Object neonFlashEnemyCircle, neonFlashLeftWing, neonFlashRightWing;
  Object neonAttackCircle;  // kept for the scene; not used
  bool deployNeonAttack = false;
  int timesToDeployLines = 0;
  Object neonLine;
  Animator neonLineAnim;
  Object neonLinePath;
  Animator neonLinePathAnim;
  Animator neonCicle;

  void Awake() override { instance = engine::GameObject::HandleOf(this); }

  void DeployNeonAttack();

 protected:
  void StartAttacks() override;
  void BeforeLegs() override;
  void ColourOn() override;
  void StopAttacks() override;

 private:
  engine::Sequence StartMineAttack();
  void MineAttack();
  void Glows(bool on);
  engine::Sequence NeonPulses();

  engine::SequenceId mineSequence_ = 0, neonSequence_ = 0;
};

inline const StaticsReset kGameBoss07Reset{[] { GameBoss07Script::instance.Reset(); }};

// Boss 07's template: body and wings, the three glows and the glow ring, the neon line and its
// path with their animation states, the frame's parts and its attack templates.
engine::Template GameBoss07Template();
