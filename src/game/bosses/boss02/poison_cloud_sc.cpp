#include "game/bosses/boss02/poison_cloud_sc.h"

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "game/bosses/boss02/game_boss02_script.h"
#include "game/bosses/boss02/poison_health_bar.h"
#include "game/bosses/boss_hazards.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/level_run.h"
#include "game/state/player_stats.h"
#include "game/state/tags.h"

// Health is the base times the level number: a base of 50 on level 3 gives 150. The bar gets the
// same maximum, so it starts full.
void PoisonCloudSc::Start() {
  maxHealth = currentHealth =
      LevelFinishTrueFalse.poisonCloudBaseHealth * static_cast<float>(LevelFinishTrueFalse.levelXStorage);
  if (PoisonHealthBar* bar = poisonHealthBar.Get()) bar->SetMaxHealth(maxHealth);
  if (engine::GameObject* ship = engine().Find(names::kPlayer)) player = ship->GetHandle();
}

void PoisonCloudSc::Update() {
  // The rest of this frame's step still runs.
  if (GameBoss02Script::Defeated()) engine().Destroy(gameObject());
  // Without a ship (the boss fights on behind the lose screen) the cloud hangs where it is.
  if (!LevelRun.pauseUnPauseGame) {
    if (const engine::GameObject* ship = player.Get()) {
      const engine::Vec2 to = engine::MoveTowards(gameObject().Position().XY(), ship->Position().XY(), kDriftStep);
      gameObject().SetPosition({to.x, to.y, 0});
    }
  }
  if (activatePoison && greenPrActiveTimer < PlayerStats.greenPrPoisonActiveTime) {
    const float dt = engine().time.deltaTime;
    greenPrActiveTimer += dt;
    greenPrDoDmgTimer += dt;
    if (greenPrDoDmgTimer > kPoisonTickSeconds) {
      currentHealth -=
          static_cast<float>(engine().random.Range(PlayerStats.playerBlueAttMin, PlayerStats.playerBlueAttMax));
      CheckHealth();
      if (PoisonHealthBar* bar = poisonHealthBar.Get()) bar->SetHealth(currentHealth);
      // From 0 again: the overshoot of the frame is lost.
      greenPrDoDmgTimer = 0;
    }
  }
}

void PoisonCloudSc::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  const int min = PlayerStats.playerBlueAttMin, max = PlayerStats.playerBlueAttMax;
  if (o.tag == tags::kProjectileBlue) {
    Damage(engine().random.Range(min, max));
  } else if (o.tag == tags::kProjectileGreen) {
    // A green shot does no damage on impact. Another one while the poison runs restarts both
    // timers and does not stack: 0.9 s already gathered towards a tick is lost.
    activatePoison = true;
    greenPrDoDmgTimer = 0;
    greenPrActiveTimer = 0;
  } else if (o.tag == tags::kProjectileRed) {
    // Both ends of the range are doubled before the draw: a blue range of 10 to 20 becomes 20 to
    // 40 here.
    Damage(engine().random.Range(2 * min, 2 * max));
  } else {
    // Returning here keeps an object with any other tag from being destroyed by the line below,
    // which uses up the shot.
    return;
  }
  engine().Destroy(o);
}

void PoisonCloudSc::Damage(int damage) {
  currentHealth -= static_cast<float>(damage);
  CheckHealth();
  if (PoisonHealthBar* bar = poisonHealthBar.Get()) bar->SetHealth(currentHealth);
  // The score gets a random draw of its own from the blue range, so it need not equal the damage,
  // and a red shot scores no more than a blue one.
  PlayerStats.playerBubbleCoinScore +=
      static_cast<float>(engine().random.Range(PlayerStats.playerBlueAttMin, PlayerStats.playerBlueAttMax));
}

void PoisonCloudSc::CheckHealth() {
  // More hits or ticks can still arrive after the health has run out; just1Time lets only the
  // first of them ask for the destruction.
  if (currentHealth > 0 || just1Time) return;
  just1Time = true;
  engine().Destroy(gameObject());
}

namespace {

constexpr float kCloudRadius = PoisonCloudSc::kRadius;

// Soft overlapping puffs: where each sits, as fractions of the cloud's radius, and its size.
struct Puff {
  engine::Vec2 at;
  float size;
};
constexpr std::array<Puff, 5> kPuffs{{
    {{-0.45f, -0.1f}, 1.1f},
    {{0.45f, -0.05f}, 1.15f},
    {{0, 0.25f}, 1.3f},
    {{-0.15f, -0.3f}, 1.0f},
    {{0.25f, -0.35f}, 0.9f},
}};


}  // namespace

engine::Template PoisonCloudTemplate() {
  return {
      "poisonCloud", [](engine::GameObject& o) {
        BuildHazardBody(o, BossHazards().poisonCloud);
        for (const Puff& p : kPuffs)
          AddHazardPicture(o, "poisonPuff", BossHazards().poisonPuff, {p.size * kCloudRadius, p.size * kCloudRadius}, 12,
                           p.at * kCloudRadius);
        PoisonCloudSc& cloud = o.AddComponent<PoisonCloudSc>();
        engine::GameObject& bar = o.AddChild("poisonHealthBar");
        bar.SetLocalPosition({0, 1.25f * kCloudRadius});
        cloud.poisonHealthBar = engine::GameObject::HandleOf(&PoisonHealthBar::Build(bar, 1.3f));
      }};
}
