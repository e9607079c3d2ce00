#pragma once
// GameBoss03Script: boss 03 on the boss frame: a bomb every 1.8 s from 5 s after its spawn and,
// below half health, bursts of 62 heal steps with 5 s of rest, and the neon ring of 11 volleys of
// 16 pieces, the ring turning 5° each volley, followed by 10 s of patrol.

#include <array>

#include "engine/handle.h"
#include "engine/object_template.h"
#include "game/bosses/boss_frame.h"
#include "game/state/process_statics.h"

class GameBoss03Script : public BossFrame {
 public:
  static inline engine::Handle<GameBoss03Script> instance;
  // Attack objects go once the boss is defeated, or gone altogether.
  static bool Defeated() {
    const GameBoss03Script* boss = instance.Get();
    return !boss || boss->gameBossDestroyed;
  }

  static constexpr int kTableIndex = 2;
  static constexpr double kFirstBombSeconds = 5;
  static constexpr double kBombSeconds = 1.8;
  static constexpr float kBombBelow = 3;
  static constexpr int kTimesCanHealItself = 60;
  static constexpr double kHealStepSeconds = 0.1;
  static constexpr double kHealRestSeconds = 5;
  static constexpr int kNeonCircleMoveSpeed = 10;
  static constexpr int kLastVolley = 10;  // volleys 0 … 10: 11 in one attack
  static constexpr double kVolleyHalfSeconds = 0.18;
  static constexpr int kTurnDegrees = 5;

  GameBoss03Script() : BossFrame(kTableIndex) {}

  bool startHealing = true;
  bool callHealJust1Time = false;       // a burst is running or resting
  bool startedFinishedHealing = false;  // kept for the scene; not used
  float storeHealth = 0;                // what the last heal step put over full health
  int timesHealed = 0;
  int timesCanHealItself = kTimesCanHealItself;
  Object bossHealParticles;
  engine::Template bomb;
  int timeToDeployNeonAttack = 0;
  int neonCircleMoveSpeed = kNeonCircleMoveSpeed;  // units per second; the pieces read it here
  int rotationAngle = 0;                           // the ring's turn in degrees, kept from one attack to the next
  std::array<engine::Template, 16> neonAttackArray;
  Object centerPoint;

  void Awake() override { instance = engine::GameObject::HandleOf(this); }

  void NeonAttack(const engine::Template& name);

 protected:
  void FindOwnPositionsAndSpawns() override;
  void StartAttacks() override;
  void EveryFrame() override;
  void ColourOn() override;
  void StopAttacks() override;

 private:
  engine::Sequence StartBombAttackTimer();
  engine::Sequence StartHealing();
  engine::Sequence NeonRing();

  engine::SequenceId bombSequence_ = 0, healSequence_ = 0, neonSequence_ = 0;
};

inline const StaticsReset kGameBoss03Reset{[] { GameBoss03Script::instance.Reset(); }};

// Boss 03's template: body, neon glow, heal effect, the bomb release point, the ring's centre
// with its sixteen points, the frame's parts and its bomb and ring-piece templates.
engine::Template GameBoss03Template();
