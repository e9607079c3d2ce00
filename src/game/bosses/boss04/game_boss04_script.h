#pragma once
// GameBoss04Script: boss 04 on the boss frame: a special fan every 1.5 s, the shield cycle from
// the first frame below 80 % health and, below half health, the neon attack of 21 volleys of
// zig-zag arrows followed by 10 s of patrol.

#include <array>

#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "game/bosses/boss_frame.h"
#include "game/state/process_statics.h"

class GameBoss04Script : public BossFrame {
 public:
  static inline engine::Handle<GameBoss04Script> instance;

  static constexpr int kTableIndex = 3;
  static constexpr double kSpecialSeconds = 1.5;
  static constexpr double kShieldSeconds = 5;  // up, then as long down
  static constexpr double kShieldBelow = 1.25;  // maxHealth / 1.25: below 80 %
  static constexpr float kShieldFollowStep = 0.3f;
  static constexpr int kLastVolley = 20;  // volleys 0 … 20: 21 in one attack
  static constexpr double kVolleyHalfSeconds = 0.15;
  static constexpr float kArrowsBelow = 2;

  GameBoss04Script() : BossFrame(kTableIndex) {}

  engine::Handle<engine::Collider> thisGameBoss04;
  std::array<engine::Template, 7> spBoss04;  // SpBoss0401 … SpBoss0407
  bool startShieldOnce = false;
  engine::Template shield;
  Object bossShieldSprite;
  Object bossShield;
  int timeToDeployNeonAttack = 0;
  engine::Template neonArrowLeft, neonArrowRight;

  void Awake() override { instance = engine::GameObject::HandleOf(this); }

  // Spawns one template at the boss's (x, y), depth 0.
  void Deploy(const engine::Template& t);

 protected:
  void FindOwnPositionsAndSpawns() override;
  void StartAttacks() override;
  void EveryFrame() override;
  void ColourOn() override;
  void StopAttacks() override;

 private:
  engine::Sequence StartSpecialAttack();
  engine::Sequence DeployShield();
  engine::Sequence NeonVolleys();
  void ShieldUp(bool up);

  engine::SequenceId specialSequence_ = 0, shieldSequence_ = 0, neonSequence_ = 0;
};

inline const StaticsReset kGameBoss04Reset{[] { GameBoss04Script::instance.Reset(); }};

// Boss 04's template: body, shield picture, neon glow, the arrows' ladder, the frame's parts and
// its attack templates.
engine::Template GameBoss04Template();
