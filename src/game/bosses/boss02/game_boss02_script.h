#pragma once
// GameBoss02Script: boss 02 on the boss frame: a salvo of poison clouds every 5 s, more of them
// the lower its health, and below half health 9 volleys of two aimed shots, then 10 s of patrol.

#include <array>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object_template.h"
#include "game/bosses/boss_frame.h"
#include "game/state/process_statics.h"

// One cloud of a salvo: it comes when the boss's health is below maxHealth / divisor (no
// divisor: always), the division done in double or in single precision as the rule has it.
struct SalvoCloud {
  double divisor;  // 0: always
  bool singlePrecision;
  engine::Vec2 offset;  // from the boss
};

inline constexpr std::array<SalvoCloud, 6> kSalvo{{
    {0, false, {-3.7f, -2}},
    {0, false, {3.7f, -2}},
    {1.25, false, {2.6f, -5}},
    {1.66, false, {-2.6f, -5}},
    {2.5, false, {6, 0.3f}},
    {5, true, {-6, 0.3f}},
}};

class GameBoss02Script : public BossFrame {
 public:
  static inline engine::Handle<GameBoss02Script> instance;
  // Attack objects go once the boss is defeated, or gone altogether.
  static bool Defeated() {
    const GameBoss02Script* boss = instance.Get();
    return !boss || boss->gameBossDestroyed;
  }

  static constexpr int kTableIndex = 1;
  static constexpr double kSalvoSeconds = 5;
  static constexpr int kLastVolley = 8;  // volleys 0 … 8: 9 in one attack
  static constexpr double kFlashSeconds = 0.15;
  static constexpr double kVolleyGapSeconds = 0.8;
  static constexpr engine::Vec2 kShotLeft{-1.2f, -4}, kShotRight{1.2f, -4};

  GameBoss02Script() : BossFrame(kTableIndex) {}

  engine::Template poisonCloud;
  int timeToDeployNeonAttack = 0;
  engine::Template neonAttack;

  void Awake() override { instance = engine::GameObject::HandleOf(this); }

  // Whether cloud `c` of a salvo comes at this health.
  static bool CloudDue(const SalvoCloud& c, float currentHealth, float maxHealth);
  // One salvo by the health at this moment.
  void PoisonCloudSalvo();
  void InstantiatePoisonCloud(const engine::Template& cloud, float xPos, float yPos);
  void NeonAttack(const engine::Template& name, float xpos, float ypos);

 protected:
  void StartAttacks() override;
  void ColourOn() override;
  void StopAttacks() override;

 private:
  engine::Sequence StartPoisonCloudAttack();
  engine::Sequence NeonVolleys();

  engine::SequenceId cloudSequence_ = 0, neonSequence_ = 0;
};

inline const StaticsReset kGameBoss02Reset{[] { GameBoss02Script::instance.Reset(); }};

// Boss 02's template: body, neon glow, the frame's parts and its cloud and shot templates.
engine::Template GameBoss02Template();
