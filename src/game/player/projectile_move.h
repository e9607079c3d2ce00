#pragma once
// The fourteen projectile movers: one flight driven by the angle and speed table, kept as
// BlueProjectileMove01 … 07 and RedProjectileMove01 … 07 (red flies exactly like blue).

#include <array>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/physics_world.h"

// How one projectile opens its fan in one player-level band.
struct ProjectileLaunch {
  bool used = false;   // false: the weapon never fires this projectile in this band
  bool turns = false;  // false: the sprite keeps its angle
  float angle = 0;     // degrees about the view axis
  float vx = 0;
  float vy = 30;
};

// Player-level bands of the weapon: 1–9, 10–19, …, 50–59, 60 and more. Level 0 or less: none.
inline constexpr int kVolleyBandCount = 7;
constexpr int VolleyBand(int playerLevel) {
  if (playerLevel <= 0) return -1;
  const int band = playerLevel / 10;
  return band < kVolleyBandCount ? band : kVolleyBandCount - 1;
}

inline constexpr float kProjectileClimbSpeed = 60;  // once past the fan
inline constexpr float kProjectileFanHeight = 2;    // climb before the projectiles turn straight up

namespace projectile_table {
constexpr ProjectileLaunch No{};
constexpr ProjectileLaunch Up(float vy) { return {true, false, 0, 0, vy}; }
constexpr ProjectileLaunch Fan(float angle, float vx) { return {true, true, angle, vx, 30}; }
}  // namespace projectile_table

// Row N-1 is projectile N, one column per band.
inline constexpr std::array<std::array<ProjectileLaunch, kVolleyBandCount>, 7> kProjectileLaunches = [] {
  using namespace projectile_table;
  return std::array<std::array<ProjectileLaunch, kVolleyBandCount>, 7>{{
      {Up(60), Up(30), Up(30), Up(30), Up(30), Up(30), Up(30)},
      {No, Fan(-5, 3), Fan(-5, 6), Fan(-5, 3), Fan(-8, 6), Fan(-5, 3), Fan(-8, 6)},
      // 03 turns 5°, not 8°, from level 60 on, while 02 turns -8° there.
      {No, Fan(5, -3), Fan(5, -6), Fan(5, -3), Fan(8, -6), Fan(5, -3), Fan(5, -6)},
      {No, No, No, Fan(-15, 9.5f), Fan(-20, 12), Fan(-15, 9.5f), Fan(-20, 12)},
      {No, No, No, Fan(15, -9.5f), Fan(20, -12), Fan(15, -9.5f), Fan(20, -12)},
      {No, No, No, No, No, Fan(-28, 15.5f), Fan(-28, 18)},
      {No, No, No, No, No, Fan(28, -15.5f), Fan(28, -18)},
  }};
}();

// The launch of projectile `number` (1..7) at `playerLevel`; unused below level 1.
constexpr ProjectileLaunch LaunchOf(int number, int playerLevel) {
  const int band = VolleyBand(playerLevel);
  if (band < 0 || number < 1 || number > 7) return {};
  return kProjectileLaunches[static_cast<std::size_t>(number - 1)][static_cast<std::size_t>(band)];
}

class ProjectileFlight : public engine::Behaviour {
 public:
  explicit ProjectileFlight(int projectileNumber) : number_(projectileNumber) {}

  engine::Rigidbody* typeProjectile = nullptr;
  engine::Vec2 storeInstantiatePos;

  int ProjectileNumber() const { return number_; }

  void Start() override;
  void Update() override;

 private:
  int number_;
};

enum class ProjectileColour { Blue, Red };

template <ProjectileColour Colour, int Number>
class ProjectileMove final : public ProjectileFlight {
  static_assert(Number >= 1 && Number <= 7);

 public:
  ProjectileMove() : ProjectileFlight(Number) {}
};

using BlueProjectileMove01 = ProjectileMove<ProjectileColour::Blue, 1>;
using BlueProjectileMove02 = ProjectileMove<ProjectileColour::Blue, 2>;
using BlueProjectileMove03 = ProjectileMove<ProjectileColour::Blue, 3>;
using BlueProjectileMove04 = ProjectileMove<ProjectileColour::Blue, 4>;
using BlueProjectileMove05 = ProjectileMove<ProjectileColour::Blue, 5>;
using BlueProjectileMove06 = ProjectileMove<ProjectileColour::Blue, 6>;
using BlueProjectileMove07 = ProjectileMove<ProjectileColour::Blue, 7>;
using RedProjectileMove01 = ProjectileMove<ProjectileColour::Red, 1>;
using RedProjectileMove02 = ProjectileMove<ProjectileColour::Red, 2>;
using RedProjectileMove03 = ProjectileMove<ProjectileColour::Red, 3>;
using RedProjectileMove04 = ProjectileMove<ProjectileColour::Red, 4>;
using RedProjectileMove05 = ProjectileMove<ProjectileColour::Red, 5>;
using RedProjectileMove06 = ProjectileMove<ProjectileColour::Red, 6>;
using RedProjectileMove07 = ProjectileMove<ProjectileColour::Red, 7>;
