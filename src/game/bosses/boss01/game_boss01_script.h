#pragma once
// GameBoss01Script: boss 01 on the boss frame: three shurikens, a black-hole fan every 5 s and,
// below half health, the neon attack of 21 volleys followed by 10 s of patrol.

#include <array>

#include "engine/handle.h"
#include "engine/object_template.h"
#include "game/bosses/boss_frame.h"
#include "game/state/process_statics.h"

class GameBoss01Script : public BossFrame {
 public:
  static inline engine::Handle<GameBoss01Script> instance;
  // Attack objects go once the boss is defeated, or gone altogether.
  static bool Defeated() {
    const GameBoss01Script* boss = instance.Get();
    return !boss || boss->gameBossDestroyed;
  }

  static constexpr int kTableIndex = 0;
  static constexpr float kShurikenMoveSpeed = 0.3f;
  static constexpr double kBlackHoleSeconds = 5;
  static constexpr int kLastVolley = 20;  // volleys 0 … 20: 21 in one attack
  static constexpr double kVolleyHalfSeconds = 0.15;
  static constexpr float kBlackHoleDepth = 0.01f;

  GameBoss01Script() : BossFrame(kTableIndex) {}

  float shurikenMoveSpeed = kShurikenMoveSpeed;  // units per frame; the shurikens read it here
  std::array<engine::Template, 3> shurikens;     // shuriken01 … shuriken03
  std::array<Object, 3> shurikenPositions;       // shuriken01Pos … shuriken03Pos
  bool blackHoleAttOnOff = false;                // holds the black-hole fan back
  std::array<engine::Template, 5> blackHoles;    // blackHole01 … blackHole05
  int timeToDeployNeonAttack = 0;
  engine::Template neonArrowDown, neonArrowLeft, neonArrowRight;

  void Awake() override { instance = engine::GameObject::HandleOf(this); }

  void BlackHoleAttackDeploy();
  void NeonAttack(const engine::Template& name, float xpos, float ypos, float zrotation);

 protected:
  void FindOwnPositionsAndSpawns() override;
  void StartAttacks() override;
  void ColourOn() override;
  void StopAttacks() override;

 private:
  engine::Sequence BlackHoleAttack();
  engine::Sequence NeonVolleys();

  engine::SequenceId blackHoleSequence_ = 0, neonSequence_ = 0;
};

inline const StaticsReset kGameBoss01Reset{[] { GameBoss01Script::instance.Reset(); }};

// Boss 01's template: body, neon glow, shuriken markers, the frame's parts and its attack templates.
engine::Template GameBoss01Template();
