#include "game/bosses/boss03/game_boss03_bomb_attack.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/engine.h"
#include "game/bosses/boss03/game_boss03_script.h"
#include "game/bosses/boss_hazards.h"
#include "game/feedback/flash_calm.h"
#include "game/state/field_layout.h"
#include "game/state/tags.h"

void GameBoss03BombAttack::Start() {
  body = gameObject().GetComponent<engine::Rigidbody>();
  StartSequence(ReleaseTimer());
  if (engine::GameObject* ship = engine().Find(names::kPlayer)) player = ship->GetHandle();
  if (engine::GameObject* point = engine().Find(names::kBombReleasePoint)) bombRealesePoint = point->GetHandle();
  renderer = engine::GameObject::HandleOf(gameObject().GetComponent<engine::Sprite>());
}

// Flag and velocity belong together: with the flag still false, Update would keep pulling the
// falling bomb back to the point.
engine::Sequence GameBoss03BombAttack::ReleaseTimer() {
  co_await engine::Wait(kReleaseSeconds);
  releaseBombFromBombPoint = true;
  if (body) body->SetVelocity({0, -kFallSpeed});
}

void GameBoss03BombAttack::Update() {
  // The rest of this frame's step still runs.
  if (GameBoss03Script::Defeated()) engine().Destroy(gameObject());
  // The release point is looked up by name and is a part of the boss, so a hanging bomb follows
  // the boss as it moves.
  if (!releaseBombFromBombPoint) {
    if (const engine::GameObject* point = bombRealesePoint.Get()) {
      const engine::Vec3 at = gameObject().Position(), to = point->Position();
      const engine::Vec3 d = to - at;
      const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      // A remaining distance within one step lands exactly on the point, which also keeps a length
      // of 0 out of the division. From 2.5 units away the bomb moves 1, then 1, then the last 0.5.
      gameObject().SetPosition(length <= kStickStep ? to : at + d * (kStickStep / length));
    }
  }
  // Without a ship (the boss fights on behind the lose screen) it goes off below the screen.
  const engine::GameObject* ship = player.Get();
  // The ship's height is read anew each frame, so a ship that climbs above the bomb sets it off
  // just as the fall does.
  const float shipY = ship ? ship->Position().y : field::kBottomEdgeY;
  // The release flag is not asked, so a bomb still hanging explodes too if the ship is above it.
  // bombColliderOnOff keeps the steps below to a single run.
  if (shipY > gameObject().Position().y && !bombColliderOnOff) {
    bombColliderOnOff = true;
    // Only the picture is switched off. The bomb object must stay active, because the blast is its
    // child and the delayed destruction takes both.
    if (engine::Sprite* picture = renderer.Get()) picture->enabled = false;
    if (engine::GameObject* blast = bombExplosion.Get()) blast->SetActive(true);
    engine().Destroy(gameObject(), kExplosionSeconds);
  }
}

namespace {

// The fuse's glow flickers, calmer with reduced flashing; scaled time, so it stands still in a pause.
class FuseGlow : public engine::Behaviour {
 public:
  void Update() override {
    age_ += engine().time.deltaTime;
    const float s = 0.8f + 0.35f * std::abs(std::sin(age_ * CalmThrobPace(14, std::numbers::pi_v<float>)));
    gameObject().SetLocalScale({s, s, 1});
  }

 private:
  float age_ = 0;
};

// The blast swells over its 0.6 s.
class BlastGrowth : public engine::Behaviour {
 public:
  void Update() override {
    age_ += engine().time.deltaTime;
    // The scale grows from 0.7 to 1 and is capped there: 0.3 s into the blast it is 0.85.
    const float s = 0.7f + 0.3f * std::min(1.0f, age_ / static_cast<float>(GameBoss03BombAttack::kExplosionSeconds));
    gameObject().SetLocalScale({s, s, 1});
  }

 private:
  float age_ = 0;
};

}  // namespace

engine::Template GameBoss03BombTemplate() {
  return {"GameBoss03Bomb", [](engine::GameObject& o) {
            BuildHazardBody(o, BossHazards().bomb);
            GameBoss03BombAttack& attack = o.AddComponent<GameBoss03BombAttack>();
            engine::AddSpriteChild(o, "bombFuse", BossHazards().bombFuse, {0.35f, 0.35f}, 13, {0.2f, 0.42f}).AddComponent<FuseGlow>();
            engine::GameObject& blast = o.AddChild("bombExplosion");
            BuildHazardBody(blast, BossHazards().bombExplosion);
            blast.AddComponent<BlastGrowth>();
            blast.SetActive(false);
            attack.bombExplosion = blast.GetHandle();
          }};
}
