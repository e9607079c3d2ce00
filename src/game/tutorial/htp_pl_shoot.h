#pragma once
// HTPPlShoot: the tutorial's weapon. One shot per physics step while the first finger is down:
// blue, red with the red skill, or two poison clouds and a blue shot with the green skill.

#include <array>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object_template.h"
#include "game/state/level_run.h"

class HTPPlShoot : public engine::Behaviour {
 public:
  static inline bool& playerCanShoot = LevelRun.htpPlayerCanShoot;

  static constexpr float kSoundInterval = 0.1f;
  static constexpr engine::Vec2 kMuzzle{0, 1.5f};
  static constexpr engine::Vec2 kRightCloudMuzzle{0.375f, 1.5f};
  static constexpr engine::Vec2 kLeftCloudMuzzle{-0.375f, 1.5f};

  engine::Handle<engine::GameObject> player;  // its own object when unset
  const engine::Template* projectileBlue = nullptr;
  // The poison clouds of the right and the left muzzle.
  std::array<const engine::Template*, 2> projectileGreen{};
  const engine::Template* projectileRed = nullptr;
  int screenTouch = 0;
  float soundTimer = 0;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void ShotSound();
  void Fire(const engine::Template* t, engine::Vec2 muzzle);
};
