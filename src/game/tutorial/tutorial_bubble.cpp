#include "game/tutorial/tutorial_bubble.h"

#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "game/state/dev_options.h"
#include "game/enemies/bubble_sc.h"
#include "game/enemies/bubble_templates.h"
#include "game/enemies/enemy_move.h"
#include "game/feedback/sound_manager.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/public_static_scripts.h"
#include "game/state/tags.h"

namespace {

std::string_view ColourName(const TutorialBubbleInfo& info) { return ColourInfo(info.colour).name; }

using Adder = TutorialBubble& (*)(engine::GameObject&);

template <int I>
TutorialBubble& AddOf(engine::GameObject& o) {
  return o.AddComponent<TutorialBubbleOf<I / kBubbleLargest, I % kBubbleLargest + 1>>();
}

template <int... I>
constexpr std::array<Adder, sizeof...(I)> MakeAdders(std::integer_sequence<int, I...>) {
  return {&AddOf<I>...};
}

constexpr auto kAdders = MakeAdders(std::make_integer_sequence<int, 2 * kBubbleLargest>{});

}  // namespace

void TutorialBubble::Awake() {
  // Has to run before Start, which passes fullHealth on to BubbleBaseHealth.
  if (size >= kBubbleLargest) fullHealth = LevelFinishTrueFalse.enemyBubbleBaseHealth;
}

void TutorialBubble::Start() {
  if (!rend) rend = gameObject().GetComponent<engine::Sprite>();
  maxHealth = maxHealthStored =
      BubbleBaseHealth(size, gameObject().name, fullHealth) * static_cast<float>(LevelFinishTrueFalse.levelXStorage);
  const engine::Vec3 p = gameObject().Position();
  game::Events().Write(engine(), "bubble_spawned",
                       {{"colour", ColourName(info)},
                        {"size", size},
                        {"name", gameObject().name},
                        {"health", maxHealth},
                        {"x", p.x},
                        {"y", p.y}});
}

int TutorialBubble::DamageDraw() const {
  return engine().random.Range(PlayerStats.playerBlueAttMin, PlayerStats.playerBlueAttMax);
}

void TutorialBubble::Fade() {
  if (rend) PublicStaticScripts::CheckAndSetSpriteColor(maxHealth, maxHealthStored, *rend);
}

// Poison counts frame time here, not timed waits; what is left over at a tick is dropped.
void TutorialBubble::Update() {
  if (!greenPr || greenPrActiveTimer >= PlayerStats.greenPrPoisonActiveTime) return;
  const float dt = static_cast<float>(engine().time.deltaTime);
  greenPrDoDmgTimer += dt;
  greenPrActiveTimer += dt;
  // A tick needs more than a full second: with frames of 0.25 s it comes at 1.25 s, not 1.0 s.
  if (greenPrDoDmgTimer <= kPoisonTickSeconds) return;
  maxHealth -= static_cast<float>(DamageDraw());
  poisonKill_ = true;
  CheckHealth();
  Fade();
  greenPrDoDmgTimer = 0;
}

void TutorialBubble::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  if (o.tag == tags::kProjectileBlue) {
    Damage(DamageDraw(), o);
  } else if (o.tag == tags::kProjectileRed) {
    // Both bounds are doubled, not the drawn value, so the result can be odd.
    Damage(engine().random.Range(2 * PlayerStats.playerBlueAttMin, 2 * PlayerStats.playerBlueAttMax), o);
  } else if (o.tag == tags::kProjectileGreen) {
    // A green shot does no damage itself. Another one on a poisoned bubble restarts both timers,
    // so the progress towards the next tick is lost.
    greenPr = true;
    greenPrDoDmgTimer = 0;
    greenPrActiveTimer = 0;
    engine().Destroy(o);
  } else if (o.tag == tags::kHealPlusSign && !o.IsDestroying()) {
    // The heal sets the same health for every size, without BubbleBaseHealth, and leaves any
    // poison running. The IsDestroying check keeps a plus sign that is already used up from
    // healing again.
    maxHealth = maxHealthStored =
        LevelFinishTrueFalse.enemyBubbleBaseHealth * static_cast<float>(LevelFinishTrueFalse.levelXStorage);
    if (size >= kBubbleLargest) fullHealth = LevelFinishTrueFalse.enemyBubbleBaseHealth;
    if (rend) rend->color = {255, 255, 255, 255};
    engine().Destroy(o);
  }
}

void TutorialBubble::Damage(int damage, engine::GameObject& projectile) {
  maxHealth -= static_cast<float>(damage);
  // Set before CheckHealth, which logs it as the cause of death.
  poisonKill_ = false;
  CheckHealth();
  // The score is a draw of its own, as on the battle bubbles.
  PlayerStats.playerBubbleCoinScore += static_cast<float>(DamageDraw());
  game::Events().Write(engine(), "score", {{"value", PlayerStats.playerBubbleCoinScore}});
  Fade();
  engine().Destroy(projectile);
}

void TutorialBubble::CheckHealth() {
  // Without just1Time, another hit on a bubble that has already popped would split it again.
  if (maxHealth > 0 || just1Time) return;
  just1Time = true;
  if (PlayerStats.phoneSoundOnOff) SoundManager::PlaySound("Pop");
  if (PlayerStats.phoneVibrateOnOff) engine().services.Vibrate();
  if (size > kBubbleSmallest) {
    InstantiateEnemy(childTemplate, 1);
    InstantiateEnemy(childTemplate, -1);
    game::Events().Write(engine(), "bubble_split", {{"colour", ColourName(info)}, {"size", size}});
  } else {
    game::Events().Write(engine(), "bubble_died",
                         {{"colour", ColourName(info)}, {"size", size}, {"cause", poisonKill_ ? "poison" : "hit"}});
  }
  engine().Destroy(gameObject());
}

void TutorialBubble::InstantiateEnemy(const engine::Template& enemyName, float posX) {
  SpawnSplitChild(engine(), enemyName, gameObject(), size, posX);
}

engine::Template TutorialBubbleTemplate(int colour, int size, engine::Handle<engine::GameObject> spawnPos1) {
  const TutorialBubbleInfo& info = kTutorialBubbles.at(static_cast<std::size_t>(colour));
  // The child's template is made only when a bubble is built, one size down each time, and the
  // chain stops at the smallest. The reference to info stays valid because kTutorialBubbles lives
  // as long as the program.
  return {std::string(info.childTemplate) + std::to_string(size), [&info, colour, size, spawnPos1](engine::GameObject& o) {
            AddBubbleBody(o, info.colour, size);
            TutorialBubble& bubble = kAdders.at(static_cast<std::size_t>(colour * kBubbleLargest + size - 1))(o);
            bubble.rend = o.GetComponent<engine::Sprite>();
            if (size > kBubbleSmallest) bubble.childTemplate = TutorialBubbleTemplate(colour, size - 1, spawnPos1);
            o.AddComponent<EnemyMove>().spawnPos1 = spawnPos1;
          }};
}
