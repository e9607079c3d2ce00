#include "game/tutorial/htp_pl_shoot.h"

#include "engine/engine.h"
#include "game/feedback/sound_manager.h"
#include "game/player/player_movement.h"
#include "game/state/player_stats.h"

void HTPPlShoot::Awake() { engine().time.targetFrameRate = PlayerMovement::kFrameRate; }

void HTPPlShoot::Update() { screenTouch = engine().input.TouchCount(); }

void HTPPlShoot::FixedUpdate() {
  if (!playerCanShoot || screenTouch <= 0) return;
  const engine::InputState& in = engine().input;
  // The count from Update may be stale by this step, so it is read again before touch 0 is
  // accessed.
  if (in.TouchCount() == 0 || in.GetTouch(0).fingerId != 0) return;
  ShotSound();
  // Levels start at 1, so the level check never holds a shot back in a real game.
  const bool levelled = PlayerStats.playerLevel > 0;
  // Green is tested first, so it wins when both skills are on.
  if (PlayerStats.prGreenShoot) {
    Fire(projectileGreen[0], kRightCloudMuzzle);
    Fire(projectileGreen[1], kLeftCloudMuzzle);
    if (levelled) Fire(projectileBlue, kMuzzle);
  } else if (PlayerStats.prRedShoot) {
    if (levelled) Fire(projectileRed, kMuzzle);
  } else if (levelled) {
    Fire(projectileBlue, kMuzzle);
  }
}

void HTPPlShoot::ShotSound() {
  if (!PlayerStats.phoneSoundOnOff) return;
  soundTimer += static_cast<float>(engine().time.deltaTime);
  // Shots come faster than the sound: it plays once the time summed over firing steps exceeds 0.1
  // s.
  if (soundTimer > kSoundInterval) {
    SoundManager::PlaySound("Shoot");
    soundTimer = 0;
  }
}

void HTPPlShoot::Fire(const engine::Template* t, engine::Vec2 muzzle) {
  if (!t) return;
  const engine::GameObject* p = player.Get();
  const engine::Vec3 at = (p ? p->Position() : gameObject().Position()) + engine::Vec3(muzzle);
  engine().Spawn(*t, at);
}
