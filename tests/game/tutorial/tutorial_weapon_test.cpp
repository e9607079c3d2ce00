// The tutorial's weapon, its blue shot and its seconds display.

#include <gtest/gtest.h>

#include "engine/ui/widgets.h"
#include "game/level/level_test_support.h"
#include "game/state/player_stats.h"
#include "game/tutorial/blue_projectile_move_htp.h"
#include "game/tutorial/htp_pl_shoot.h"
#include "game/tutorial/htp_timer.h"

namespace {

class TutorialWeaponTest : public leveltest::LevelTest {
 protected:
  // The fields are filled by hand because no scene is loaded to do it. Both green entries point at
  // one template, so a volley of the pair adds two objects named "green".
  void SetUp() override {
    LevelTest::SetUp();
    PlayerStats.phoneSoundOnOff = false;
    ship = &Object("player");
    weapon = &ship->AddComponent<HTPPlShoot>();
    weapon->projectileBlue = &blue;
    weapon->projectileRed = &red;
    weapon->projectileGreen = {&green, &green};
  }
  // Objects already marked for destruction are still in the engine's list, so they are left out.
  int Count(const std::string& name) {
    int n = 0;
    for (engine::GameObject* o : engine.Objects()) n += o->name == name && !o->IsDestroying();
    return n;
  }
  void Hold(int fingerId) { engine.input.touches = {{fingerId, {540, 300}, engine::TouchPhase::Stationary}}; }

  // The build functions are empty, so a shot is a bare object known by its template's name alone,
  // which is what Count looks for.
  engine::Template blue{"blue", [](engine::GameObject&) {}};
  engine::Template red{"red", [](engine::GameObject&) {}};
  engine::Template green{"green", [](engine::GameObject&) {}};
  engine::GameObject* ship = nullptr;
  HTPPlShoot* weapon = nullptr;
};

// Shots per physics step, about 50 in a second.
TEST_F(TutorialWeaponTest, SkillsChooseTheShotsAndGreenOutranksRed) {
  const struct {
    const char* what;
    bool red, green;
    int blue, redShots, clouds;
  } cases[] = {
      {"no skill", false, false, 1, 0, 0},
      {"red", true, false, 0, 1, 0},
      {"green", false, true, 1, 0, 2},
      {"red and green", true, true, 1, 0, 2},
  };
  for (const auto& c : cases) {
    for (engine::GameObject* o : engine.Objects())
      if (o != ship) engine.Destroy(*o);
    Frames(1);
    PlayerStats.prRedShoot = c.red;
    PlayerStats.prGreenShoot = c.green;
    Hold(0);
    Frames(1);  // the weapon sees the touch from the next physics step on
    // Drops whatever the touch's first frame fired, so the 60 frames below count from zero. The
    // ship stays because it carries the weapon.
    for (engine::GameObject* o : engine.Objects())
      if (o != ship) engine.Destroy(*o);
    Frames(60);
    // Every case fires either one blue or one red shot per step, never both, so their sum is the
    // number of steps. With 50 steps and green on, that means 50 blue shots and 100 clouds.
    const int steps = Count("blue") + Count("red");
    EXPECT_NEAR(steps, 50, 1) << c.what;
    EXPECT_EQ(Count("blue"), c.blue * steps) << c.what;
    EXPECT_EQ(Count("red"), c.redShots * steps) << c.what;
    EXPECT_EQ(Count("green"), c.clouds * steps) << c.what;
  }
}

TEST_F(TutorialWeaponTest, NoShotsWhileHeldBackOrForASecondFingerAlone) {
  HTPPlShoot::playerCanShoot = false;
  Hold(0);
  Seconds(0.5);
  EXPECT_EQ(Count("blue"), 0);
  // The flag is static and would hold back the second half too. With it on again, only the finger
  // id can explain the missing shots.
  HTPPlShoot::playerCanShoot = true;
  Hold(1);
  Seconds(0.5);
  EXPECT_EQ(Count("blue"), 0);
}

TEST_F(TutorialWeaponTest, BlueShotSpeedsUpTwoUnitsOut) {
  engine::GameObject& shot = Object("shot");
  shot.SetPosition({0, -5});
  // The tilt is there to be undone: the angle must read 0 once the shot has sped up.
  shot.SetEuler({0, 0, 30});
  shot.AddComponent<engine::Collider>(engine::ColliderShape::Box, engine::Vec2{0.2f, 1.8f});
  auto& body = shot.AddComponent<engine::Rigidbody>();
  shot.AddComponent<BlueProjectileMoveHTP>();
  Frames(1);
  EXPECT_EQ(body.velocity.y, BlueProjectileMoveHTP::kLaunchSpeed);
  // From -5 to -3 is the two units. The frame limit ends the loop if the shot never gets there.
  for (int frame = 0; shot.Position().y <= -3 && frame < 60; ++frame) {
    EXPECT_EQ(body.velocity.y, BlueProjectileMoveHTP::kLaunchSpeed) << shot.Position().y;
    Frames(1);
  }
  Frames(1);
  EXPECT_EQ(body.velocity.y, BlueProjectileMoveHTP::kCruiseSpeed);
  EXPECT_EQ(shot.Euler().z, 0);
}

TEST_F(TutorialWeaponTest, TimerCountsWholeSecondsWithALeadingBlank) {
  engine::Label& label = LabelObject("timerText");
  label.gameObject().AddComponent<HTPTimer>();
  Seconds(12);
  Frames(1);  // the label is written before the frame's sequences run
  EXPECT_EQ(label.text, " 12/100");
}

}  // namespace
