#pragma once
// PlDestroy: the ship's contact handling, effects, second-life offer and death.

#include <array>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/physics_world.h"
#include "game/state/level_run.h"
#include "game/state/tags.h"

class PlDestroy : public engine::Behaviour {
 public:
  // The ship's shared state; reset when a level is chosen or retried.
  static inline bool& glueDetected = LevelRun.glueDetected;
  static inline bool& destroyPlayer = LevelRun.destroyPlayer;
  static inline bool& playerCanMove = LevelRun.playerCanMove;
  static inline bool& bossDestoyedTurnOffCollider = LevelRun.bossDestoyedTurnOffCollider;

  static constexpr double kGlueSeconds = 4;
  static constexpr double kLightningSeconds = 1;
  static constexpr double kPinkSeconds = 1;
  // Real time: the offer runs while the game is frozen.
  static constexpr double kOfferSeconds = 5.1;

  engine::Handle<engine::GameObject> youLoseScene;
  engine::Handle<engine::GameObject> playerExplosion;
  engine::Handle<engine::GameObject> playerBubble;
  engine::Handle<engine::GameObject> playerEngine;
  std::array<engine::Handle<engine::GameObject>, 6> playerTypes;  // playerType01 … 06
  engine::Handle<engine::GameObject> stayAliveText;

  // Becomes 1 when the ship is torn down, since destroyPlayer stays set afterwards.
  int just1Time = 0;
  // Second-life offers made so far; above 0, the next lethal contact kills.
  int stayAlive1Time = 0;
  engine::Collider* playerColliderOff = nullptr;
  bool plCollJust1Time = false;
  std::array<std::string_view, 20> tagsThatDestroyPlayer = tags::kTagsThatDestroyPlayer;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void ListTriggerTags(engine::TriggerTags& out) const override {
    out.AddAll(tagsThatDestroyPlayer);
    out.AddAll(tags::kEffectsOnTheShip);
  }

  // `entered`: the first step of this contact (effects are logged once per contact).
  void CheckIfPlayerHaveColidedWithSomeone(engine::Collider& other, bool entered = false);

 private:
  void LethalContact(std::string_view tag);
  void EffectContact(std::string_view tag, bool entered);
  void DestroyShip();
  engine::Sequence WaitAndExecute();
  engine::Sequence GlueTimer();
  engine::Sequence LightningTimer();
  engine::Sequence PinkTimer();
  void Restart(engine::SequenceId& timer, engine::Sequence sequence);

  // 0 means the timer has not been started yet; an id is kept after its sequence ends.
  engine::SequenceId glueTimer_ = 0;
  engine::SequenceId lightningTimer_ = 0;
  engine::SequenceId pinkTimer_ = 0;
  // An owned copy of the tag, since it is logged at death, which can come seconds after the
  // contact.
  std::string destroyedBy_;
};
