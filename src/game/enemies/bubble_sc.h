#pragma once
// The bubble enemy, written once for all ten colours and five sizes: health by size and split
// name, hits, poison, heal, split and the death of the smallest size. Each colour and size is its
// own type (bubble_classes.h); what differs between them is the colour table (bubble_colours.h).

#include <array>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/sequence.h"
#include "engine/sprite.h"
#include "game/enemies/bubble_colours.h"
#include "game/state/level_run.h"
#include "game/state/tags.h"

// The health a bubble of `size` starts with under the object name `name`, before the level factor.
float BubbleBaseHealth(int size, std::string_view name, float fullHealth);

// Spawns a split child `posX` to the side of `parent` and names it for the parent's size.
void SpawnSplitChild(engine::Engine& engine, const engine::Template& child, const engine::GameObject& parent,
                     int parentSize, float posX);

class BubbleSc : public engine::Behaviour {
 public:
  BubbleSc(const BubbleColourInfo& colour, int size) : info(colour), size(size) {}

  const BubbleColourInfo& info;
  const int size;  // 1 smallest … 5 largest

  engine::Sprite* rend = nullptr;
  // Size 1 of lightning, orange, pink: lightningAtt1 … 5, glueAtt1 … 5 or pinkAtt1 … 5.
  std::array<engine::Template, 5> attackFan;
  // Blue: spikes01 … spikes05 by size, and the spawned spikes.
  engine::Template spikes;
  engine::Handle<engine::GameObject> spikesStored;
  // Sizes 2–5: the next smaller bubble of the colour (blackEnemy1 … for BlackBubbleSc02 …).
  engine::Template childTemplate;
  float maxHealth = 0;  // the current health, despite the name
  float maxHealthStored = 0;
  float fullHealth = 0;  // size 5
  bool just1Time = false;
  int chance = 0;
  int chance1 = 0;
  // Size 1 of green, black, cancel, red: greenSmoke, blackHole, cancelShockWave or healPlusSign.
  engine::Template deathDrop;
  static inline int& blackHoleNumber = LevelRun.blackHoleNumber;
  engine::Handle<engine::GameObject> purpleShield;
  float deployEveryTimer = 0;
  bool shieldDeploy = false;
  engine::Handle<engine::GameObject> poisonEnemyImage;
  bool doPoisonDamage = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void ListTriggerTags(engine::TriggerTags& out) const override {
    out.AddAll(tags::kPlayerShots);
    out.Add(tags::kHealPlusSign);
  }
  void OnDestroy() override;

  void CheckHealth();
  void InstantiateEnemy(const engine::Template& enemyName, float posX);
  engine::Sequence PoisonIsActiveTimer();
  engine::Sequence PoisonIsActive();
  void GlueAttackDeploy() { AttackFanDeploy(); }
  void LightningAttackDeploy() { AttackFanDeploy(); }
  void PinkAttackDeploy() { AttackFanDeploy(); }

  // The health a bubble of this size starts with under its current object name.
  float BaseHealth() const;

  static constexpr float kShieldUpSeconds = 3.35f;
  static constexpr float kShieldCycleSeconds = 10.0f;

 private:
  enum class Cause { Hit, Poison };
  void Damage(int damage, engine::GameObject& projectile);
  void StartPoison();
  void Heal(engine::GameObject& healSign);
  void Die();
  void DeathAction();
  void AttackFanDeploy();
  engine::GameObject& SpawnDrop(const engine::Template& drop, engine::Vec3 at);
  void ShieldCycle();
  void LogScore();
  int DamageDraw() const;
  bool ShieldBlocks() const { return info.extra == BubbleExtra::ShieldCycle && shieldDeploy; }

  Cause lastCause_ = Cause::Hit;
  engine::SequenceId poisonPeriod_ = 0;
  engine::SequenceId poisonTicks_ = 0;
  double poisonEndsAt_ = 0;
};
