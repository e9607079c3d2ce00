#pragma once
// PlayerShoot: the ship's weapon, firing a volley every frame while the finger is down.

#include <array>
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object_template.h"
#include "game/state/level_run.h"

// The projectiles of one volley by player-level band (see VolleyBand), in spawn order.
struct VolleyPattern {
  int count;
  std::array<int, 7> numbers;
};
inline constexpr std::array<VolleyPattern, 7> kVolleyPatterns{{
    {1, {1}},
    {2, {2, 3}},
    {3, {2, 1, 3}},
    {4, {4, 2, 3, 5}},
    {5, {4, 2, 1, 3, 5}},
    {6, {6, 4, 2, 3, 5, 7}},
    {7, {6, 4, 2, 1, 3, 5, 7}},
}};

class PlayerShoot : public engine::Behaviour {
 public:
  static inline bool& playerCanShoot = LevelRun.playerCanShoot;

  static constexpr float kSoundInterval = 0.1f;
  static constexpr double kCloudCooldown = 0.3;
  static constexpr engine::Vec2 kMuzzle{0, 1.5f};
  static constexpr engine::Vec2 kRightCloudMuzzle{0.375f, 1.5f};
  static constexpr engine::Vec2 kLeftCloudMuzzle{-0.375f, 1.5f};

  engine::Handle<engine::GameObject> player;  // where volleys start; its own object when unset
  // projectileBlue01 … 07 and projectileRed01 … 07, by number − 1.
  std::array<const engine::Template*, 7> projectileBlue{};
  std::array<const engine::Template*, 7> projectileRed{};
  const engine::Template* poisonCloud01 = nullptr;  // right
  const engine::Template* poisonCloud02 = nullptr;  // left
  bool poisonCloudCanShoot = false;  // true while a cloud pair cools down
  int screenTouch = 0;
  bool pressSpace = false;
  float soundTimer = 0;

  void FixedUpdate() override;
  void Update() override;
  // One volley: the shot sound, a cloud pair when due, and the pattern of the player level.
  void Shoot();

 private:
  engine::Sequence PoisonCloudPair();
  void FirePattern(const std::array<const engine::Template*, 7>& templates);
  engine::Vec3 Origin() const;
  void ReportShots();

  std::uint64_t soundFrame_ = 0;
  int shotsInWindow_ = 0;
  double windowStart_ = 0;
};
