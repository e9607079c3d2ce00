#include "game/state/hazard_body.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"

namespace {

// What a row leaves out, the object does without: no drawn size, no sprite (its children draw
// it); no tag, the object keeps its own; not moving, no rigidbody.
TEST(HazardBody, BuildsOnlyWhatTheRowGives) {
  struct Case {
    HazardBody body;
    const char* tag;
    bool sprite, rigidbody;
  };
  const Case cases[] = {
      {{.tag = "shuriken", .look = {.kind = engine::ShapeKind::Star}, .size = {1, 1}, .order = 13,
        .colliderSize = {0.4f, 0.4f}, .moves = false},
       "shuriken", true, false},
      {{.tag = "greenSmoke", .colliderSize = {0.75f, 0.75f}}, "greenSmoke", false, true},
      {{.collider = engine::ColliderShape::Box, .colliderSize = {0.8f, 1.3f}}, "own", false, true},
  };
  engine::Engine e;
  for (const Case& c : cases) {
    engine::GameObject& o = e.CreateObject("hazard");
    o.tag = "own";
    BuildHazardBody(o, c.body);
    EXPECT_EQ(o.tag, c.tag);
    const auto* sprite = o.GetComponent<engine::Sprite>();
    ASSERT_EQ(sprite != nullptr, c.sprite) << c.tag;
    if (sprite) {
      EXPECT_EQ(sprite->sortingOrder, c.body.order);
      EXPECT_EQ(sprite->color, (engine::Color{255, 255, 255, 255}));  // the look's own colours
    }
    const auto* collider = o.GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->shape, c.body.collider);
    EXPECT_EQ(o.GetComponent<engine::Rigidbody>() != nullptr, c.rigidbody) << c.tag;
  }
}

}  // namespace
