#pragma once
// BossFrame: what every boss shares, written once: health, patrol, hits, poison, blink,
// thresholds and defeat. Each boss class derives from it and adds its attacks through the hooks.
//
// A boss class:
//   - passes its boss table index (0 … 5) to the constructor, and whether it has the half-health
//     attack (every boss but 05);
//   - sets its own `static inline engine::Handle<Self> instance` in Awake (attack objects read
//     `gameBossDestroyed` through it);
//   - overrides the hooks below; the frame calls them at the points named.
// Its template builds the body: a Sprite and a Collider on the boss object, tag "gameBoss01",
// and the scene-set parts through BuildBossFrameParts (boss_effects.h).

#include <array>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/feedback/flash_calm.h"
#include "game/state/tags.h"

class BossFrame : public engine::Behaviour {
 public:
  using Object = engine::Handle<engine::GameObject>;

  // Health is fixed here, when the boss object is built: later changes of the bases do not reach it.
  explicit BossFrame(int bossIndex, bool hasHalfHealthAttack = true);

  float maxHealth = 0;
  float currentHealth = 0;
  engine::Handle<engine::Sprite> sprite;  // recoloured by the hit blink
  bool whenHitBlinkRedAndWhite = false;
  Object poisonEnemyImage;
  Object gameBossLeftLocator, gameBossRightLocator, gameBossTopLocator, gameBossBottomLocator;
  bool startMovement = true;
  bool bossMoveToBottom = false, bossMoveToLeft = false, bossMoveToRight = false, bossMoveToTop = false;
  float moveSpeed = 0.05f;  // units per frame, not scaled by the frame time
  bool just1Time = false;
  Object fireBallParticles;
  std::array<Object, 10> explosions;  // explosion01 … explosion09, explosion010
  engine::Template finalExplosion;
  bool gameBossDestroyed = false;
  bool doPoisonDamage = false;
  // The half-health step (every boss but 05): dive to the bottom locator and start ColourOn().
  bool startNeonAttack = true;
  bool callJust1Time = false;  // a half-health attack is running or resting
  Object neonFlash;            // deactivated every frame once the boss is defeated

  static constexpr float kHurriedMoveSpeed = 0.1f;
  static constexpr engine::Color kBlinkRed{255, 200, 200, 255};
  static constexpr double kBlinkHalfSeconds = 0.15;
  static constexpr double kRemovalSeconds = 3.0;
  static constexpr double kFinalExplosionSeconds = 2.8;
  static constexpr float kFinalExplosionBelow = 1.1f;
  static constexpr double kHealthReportSeconds = 1.0;

  int bossIndex() const { return bossIndex_; }

  void Start() final;
  void Update() final;
  void OnTriggerEnter(engine::Collider& other) final;
  void ListTriggerTags(engine::TriggerTags& out) const final { out.AddAll(tags::kPlayerShots); }

  void FindPositionsForMovementAndAttackInTheScene();
  void BossMovementInTheScene();
  void BossWhenHitBlinksRedAndWhite();
  void CheckHealth();
  // Whether `a` stands on `b`: all three coordinates, distance below 0.00001.
  static bool SamePlace(engine::Vec3 a, engine::Vec3 b);

 protected:
  // Hooks, in the order the frame calls them.
  // Inside FindPositionsForMovementAndAttackInTheScene(), before the locator lookups.
  virtual void FindOwnPositionsAndSpawns() {}
  // Before the first frame, after the common steps: start the boss's attack sequences.
  virtual void StartAttacks() {}
  // Inside the patrol's frame, after the pause test and the defeat step, before the legs.
  virtual void BeforeLegs() {}
  // Inside the patrol's frame, after the legs and the half-health step, before the quarter-health
  // step, so a step that moves the boss reads the defeat's zero speed.
  virtual void AfterLegs() {}
  // Every frame, after the patrol.
  virtual void EveryFrame() {}
  // The half-health attack, started on arrival at the bottom locator; it sets callJust1Time.
  virtual void ColourOn() {}
  // At the defeat: the boss's own clean-up; stop its attack and neon sequences.
  virtual void StopAttacks() {}

  // Logs the attack or rest that begins (`boss_phase`).
  void Phase(std::string_view phase);
  // Moves the boss towards `target` by at most `step` in the plane, at depth 0; true on arrival.
  bool StepTowards(const engine::GameObject& target, float step);
  // Logs the health (`boss_health`): now, or only when it crosses half or a quarter.
  void ReportHealth();
  void ReportHealthIfCrossed();
  // The half-health attack's rest: the patrol resumes its leg for kNeonRestSeconds, then the
  // boss dives to the bottom locator again.
  // Started by the attack's last volley; the defeat stops it.
  static constexpr double kNeonRestSeconds = 10;
  void RestThenDiveAgain();
  // After volley `count` of a neon attack: true when another follows, counted; after the last,
  // false, with the count back at 0 and the rest begun.
  bool AnotherVolley(int& count, int last);

 private:
  void Damage(int damage);
  void StartPoison();
  int DamageDraw();
  engine::Sequence BlinkSequence();
  void ShowBlinkColour(engine::Color c);
  engine::Sequence PoisonIsActiveTimer();
  engine::Sequence PoisonIsActive();
  engine::Sequence SmallExplosion();
  engine::Sequence FinalExplosion();
  engine::Sequence DestroyBossAfter();
  engine::Sequence SmallExplosionsPlayNonStop();
  engine::Sequence HealthReports();
  engine::Sequence NeonRest();

  int bossIndex_;
  bool hasHalfHealthAttack_;
  engine::Handle<CalmTint> blinkTint_;
  bool diving_ = false;  // logged once per dive
  int healthBand_ = 0;  // 0 at or above half, 1 below half, 2 below a quarter
  double poisonEndsAt_ = 0;
  engine::SequenceId poisonPeriod_ = 0, poisonTicks_ = 0, neonRest_ = 0;
};
