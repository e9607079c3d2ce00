#pragma once
// The behaviours of the drops a dying bubble leaves: the heal sign, the shock wave and the green
// smoke, written once and told apart by their row in kDeathDrops.

#include <array>

#include "engine/behaviour.h"
#include "game/state/tags.h"

enum class DeathDropKind { HealSign, ShockWave, GreenSmoke };

struct DeathDropRule {
  DeathDropKind kind;
  double lifetime;    // seconds until it destroys itself; 0 for no timed end
  bool endsAtBottom;  // destroyed by the bottom edge of the field
};

// None of them moves by itself: the green smoke is carried down by its template's body.
inline constexpr std::array<DeathDropRule, 3> kDeathDrops{{
    {DeathDropKind::HealSign, 20.0, false},
    {DeathDropKind::ShockWave, 1.0, false},
    {DeathDropKind::GreenSmoke, 0.0, true},
}};

class DeathDropSc : public engine::Behaviour {
 public:
  explicit DeathDropSc(const DeathDropRule& rule) : rule(rule) {}
  const DeathDropRule& rule;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void ListTriggerTags(engine::TriggerTags& out) const override { out.Add(tags::kBottomEnemyTeleportUp); }
};

template <DeathDropKind K>
class DeathDropScOf final : public DeathDropSc {
 public:
  DeathDropScOf() : DeathDropSc(kDeathDrops[static_cast<int>(K)]) {}
};

using RedBubbleHealSkillSc = DeathDropScOf<DeathDropKind::HealSign>;
using CancelShockWaveDestroySc = DeathDropScOf<DeathDropKind::ShockWave>;
using GreenBubblePoisonCloudAttackSc = DeathDropScOf<DeathDropKind::GreenSmoke>;
