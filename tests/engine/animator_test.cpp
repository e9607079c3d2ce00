// Animation states: a moving state carries its object along its stretch and turns it, and a
// child's collider goes with it; other states leave the place alone. A fade multiplies each
// part's own alpha, so a see-through part comes back see-through.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/animator.h"
#include "engine/physics_world.h"
#include "engine/ui/widgets.h"
#include "engine_test_support.h"

namespace enginetest {
namespace {

TEST(Animator, AMovingStateCarriesAndTurnsItsObjectAndTheChildsColliderFollows) {
  engine::Engine e{1};
  std::vector<std::string> log;
  engine::GameObject& arm = e.CreateObject("arm");
  engine::Animator& anim = arm.AddComponent<engine::Animator>();
  anim.states["swing"] = {.duration = 1, .moves = true, .fromPosition = {0, 0}, .toPosition = {2, 0},
                          .fromDegrees = 0, .toDegrees = 90};
  anim.states["fade"] = {.duration = 1, .fromAlpha = 1, .toAlpha = 0};
  engine::GameObject& tip = arm.AddChild("tip");
  tip.SetLocalPosition({0, -3});
  tip.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.2f, 0.2f});
  // Where the tip ends: the arm at (2, 0) turned a quarter, so the tip points along +x.
  engine::GameObject& target = e.CreateObject("target");
  target.SetPosition({5, 0});
  target.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.2f, 0.2f});
  target.AddComponent<Recorder>(&log, "target");

  anim.Play("swing");
  for (int i = 0; i < 30; ++i) e.Frame(kFrame);
  EXPECT_NEAR(arm.localPosition().x, 1, 0.05);
  EXPECT_NEAR(arm.localEuler().z, 45, 2);
  for (int i = 0; i < 40; ++i) e.Frame(kFrame);
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_EQ(arm.localPosition(), (engine::Vec3{2, 0, 0}));
  EXPECT_FLOAT_EQ(arm.localEuler().z, 90);
  EXPECT_NEAR(tip.Position().x, 5, 1e-4);
  EXPECT_NEAR(tip.Position().y, 0, 1e-4);
  EXPECT_NE(std::find(log.begin(), log.end(), "target:Enter(tip)"), log.end());

  anim.Play("fade");
  for (int i = 0; i < 70; ++i) e.Frame(kFrame);
  EXPECT_EQ(arm.localPosition(), (engine::Vec3{2, 0, 0}));
  EXPECT_FLOAT_EQ(arm.localEuler().z, 90);
}

TEST(Animator, AFadeKeepsEachPartsOwnAlphaAndEndsWhereThePartsBegan) {
  engine::Engine e{1};
  engine::GameObject& panel = e.CreateObject("panel");
  engine::Image& face = panel.AddComponent<engine::Image>();
  engine::Image& sheen = panel.AddChild("sheen").AddComponent<engine::Image>();
  sheen.color.a = 40;
  engine::GameObject& hidden = panel.AddChild("hidden");
  engine::Image& dim = hidden.AddComponent<engine::Image>();
  dim.color.a = 110;
  hidden.SetActive(false);
  engine::Animator& anim = panel.AddComponent<engine::Animator>();
  anim.states["open"] = {.duration = 0.5f, .fromAlpha = 0, .toAlpha = 1};
  anim.states["close"] = {.duration = 0.5f, .fromAlpha = 1, .toAlpha = 0};
  const auto play = [&](const char* state, int frames) {
    anim.Play(state);
    for (int i = 0; i < frames; ++i) e.Frame(kFrame);
  };
  play("open", 15);
  EXPECT_NEAR(sheen.color.a, 20, 2) << "half way, half its own alpha";
  play("open", 40);
  EXPECT_EQ(face.color.a, 255);
  EXPECT_EQ(sheen.color.a, 40);
  EXPECT_EQ(dim.color.a, 110) << "an inactive part too";
  play("close", 40);
  EXPECT_EQ(sheen.color.a, 0);
  play("open", 40);
  EXPECT_EQ(sheen.color.a, 40) << "opened again after a close";
}

}  // namespace
}  // namespace enginetest
