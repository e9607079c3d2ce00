#pragma once
// The tutorial's black and red bubbles, BEnemySc1 … 5 and REnemy1 … 5, written once: they take
// hits, poison and heals and split as battle bubbles do, but count nothing, drop nothing and run
// their poison frame by frame.

#include <array>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/object_template.h"
#include "engine/sprite.h"
#include "game/enemies/bubble_colours.h"
#include "game/state/tags.h"

// What sets the two tutorial colours apart.
struct TutorialBubbleInfo {
  BubbleColour colour;             // the battle colour whose look and tag it wears
  std::string_view childTemplate;  // "blackEnemy" → blackEnemy1 … 4 in sizes 2 … 5
};

inline constexpr std::array<TutorialBubbleInfo, 2> kTutorialBubbles{{
    {BubbleColour::Black, "blackEnemy"},
    {BubbleColour::Red, "redEnemy"},
}};

class TutorialBubble : public engine::Behaviour {
 public:
  TutorialBubble(const TutorialBubbleInfo& colour, int size) : info(colour), size(size) {}

  const TutorialBubbleInfo& info;
  const int size;  // 1 smallest … 5 largest

  engine::Sprite* rend = nullptr;
  engine::Template childTemplate;  // sizes 2–5
  float maxHealth = 0;             // the current health, despite the name
  float maxHealthStored = 0;
  float fullHealth = 0;  // size 5
  bool just1Time = false;
  bool greenPr = false;  // poisoned
  float greenPrDoDmgTimer = 0;
  float greenPrActiveTimer = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void ListTriggerTags(engine::TriggerTags& out) const override {
    out.AddAll(tags::kPlayerShots);
    out.Add(tags::kHealPlusSign);
  }

  void CheckHealth();
  void InstantiateEnemy(const engine::Template& enemyName, float posX);

  static constexpr float kPoisonTickSeconds = 1.0f;

 private:
  void Damage(int damage, engine::GameObject& projectile);
  void Fade();
  int DamageDraw() const;
  bool poisonKill_ = false;  // for the event log: the last damage came from the poison
};

template <int Colour, int Size>
class TutorialBubbleOf final : public TutorialBubble {
  static_assert(Size >= kBubbleSmallest && Size <= kBubbleLargest);

 public:
  TutorialBubbleOf() : TutorialBubble(kTutorialBubbles[Colour], Size) {}
};

using BEnemySc1 = TutorialBubbleOf<0, 1>;
using BEnemySc2 = TutorialBubbleOf<0, 2>;
using BEnemySc3 = TutorialBubbleOf<0, 3>;
using BEnemySc4 = TutorialBubbleOf<0, 4>;
using BEnemySc5 = TutorialBubbleOf<0, 5>;
using REnemy1 = TutorialBubbleOf<1, 1>;
using REnemy2 = TutorialBubbleOf<1, 2>;
using REnemy3 = TutorialBubbleOf<1, 3>;
using REnemy4 = TutorialBubbleOf<1, 4>;
using REnemy5 = TutorialBubbleOf<1, 5>;

// blackEnemy5 / redEnemy5 and their children: the look and tag of the battle colour, the bubble
// movement returning to `spawnPos1`, and the tutorial class of that colour (0 black, 1 red) and size.
engine::Template TutorialBubbleTemplate(int colour, int size, engine::Handle<engine::GameObject> spawnPos1);
