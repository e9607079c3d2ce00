#include "game/player/player_shoot.h"

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/feedback/sound_manager.h"
#include "game/player/projectile_move.h"
#include "game/state/player_stats.h"

namespace {
constexpr double kShotsWindow = 1.0;
// Absorbs rounding in the clock, so a window that ends a hair short of one second still counts as
// full.
constexpr double kWindowEpsilon = 1e-6;
}  // namespace

void PlayerShoot::FixedUpdate() {
  screenTouch = engine().input.TouchCount();
  pressSpace = engine().input.GetKey(engine::Key::Space);
}

void PlayerShoot::Update() {
  // Runs before the check below, so a window is still reported after shooting has been taken away.
  ReportShots();
  if (!playerCanShoot) return;
  const engine::InputState& in = engine().input;
  // Only the finger placed first fires; a second finger alone on the screen does not.
  if (screenTouch > 0 && in.TouchCount() > 0 && in.GetTouch(0).fingerId == 0) Shoot();
  if (pressSpace) Shoot();
}

void PlayerShoot::Shoot() {
  if (PlayerStats.phoneSoundOnOff) {
    // Time since the last shot sound: a second volley in the same frame adds no time.
    if (soundFrame_ != engine().time.frameCount) soundTimer += engine().time.deltaTime;
    soundFrame_ = engine().time.frameCount;
    // At 60 frames per second the sound plays about every sixth or seventh frame, while volleys go
    // out on each one.
    if (soundTimer > kSoundInterval) {
      SoundManager::PlaySound("Shoot");
      soundTimer = 0;
    }
  }
  // The flag reads the other way round: true means a pair has just been fired and the next must
  // wait.
  if (PlayerStats.prGreenShoot && !poisonCloudCanShoot) StartSequence(PoisonCloudPair());
  FirePattern(PlayerStats.prRedShoot ? projectileRed : projectileBlue);

  if (shotsInWindow_ == 0) windowStart_ = engine().time.time;
  ++shotsInWindow_;
}

engine::Sequence PlayerShoot::PoisonCloudPair() {
  poisonCloudCanShoot = true;
  const engine::Vec3 o = Origin();
  if (poisonCloud01) engine().Spawn(*poisonCloud01, o + engine::Vec3(kRightCloudMuzzle));
  if (poisonCloud02) engine().Spawn(*poisonCloud02, o + engine::Vec3(kLeftCloudMuzzle));
  co_await engine::Wait(kCloudCooldown);
  poisonCloudCanShoot = false;
}

void PlayerShoot::FirePattern(const std::array<const engine::Template*, 7>& templates) {
  const int band = VolleyBand(PlayerStats.playerLevel);
  // A negative band fires no projectiles, though Shoot still counts the volley.
  if (band < 0) return;
  const VolleyPattern& pattern = kVolleyPatterns[static_cast<std::size_t>(band)];
  const engine::Vec3 at = Origin() + engine::Vec3(kMuzzle);
  // Numbers start at 1 and indexes at 0: the third pattern, {2, 1, 3}, spawns templates 1, 0 and
  // 2. Empty slots are skipped.
  for (int i = 0; i < pattern.count; ++i)
    if (const engine::Template* t = templates[static_cast<std::size_t>(pattern.numbers[static_cast<std::size_t>(i)] - 1)])
      engine().Spawn(*t, at);
}

engine::Vec3 PlayerShoot::Origin() const {
  const engine::GameObject* p = player.Get();
  return p ? p->Position() : gameObject().Position();
}

void PlayerShoot::ReportShots() {
  if (shotsInWindow_ == 0 || engine().time.time - windowStart_ + kWindowEpsilon < kShotsWindow) return;
  game::Events().Write(engine(), "shots", {{"count", shotsInWindow_}});
  shotsInWindow_ = 0;
}
