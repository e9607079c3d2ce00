/*
 * Builds the two separate parts of the boss's shield. The template makes a free-standing object
 * with a ring picture and a circle collider, while the dome is only a picture, added as a child of
 * the boss and so carried along with it. The boss script switches both on and off together.
 */
#include "game/bosses/boss04/boss_shield.h"

#include <string>

#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/state/tags.h"

engine::Template BossShieldTemplate() {
  return {std::string(names::kBossShield), [](engine::GameObject& o) {
            o.tag = std::string(tags::kBossShield);
            // A thin bright rim where the shots end; the dome itself is drawn on the boss.
            engine::Shape rim = engine::Shape::Of(engine::ShapeKind::Ring);
            rim.fill = {170, 230, 255, 200};
            rim.thickness = 0.03f;
            rim.glow = 0.15f;
            rim.glowColor = {120, 200, 255, 110};
            // The sprite takes its full width, 2 × 2.4 = 4.8, the circle collider its radius of
            // 2.4, so rim and collider end at the same distance.
            const float d = 2 * boss_shield::kRadius;
            o.AddComponent<engine::Sprite>(rim, engine::Vec2{d, d}, engine::Color{255, 255, 255, 255}, 14);
            o.AddComponent<engine::Collider>(engine::ColliderShape::Circle,
                                             engine::Vec2{boss_shield::kRadius, boss_shield::kRadius});
          }};
}

engine::GameObject& BuildBossShieldDome(engine::GameObject& boss, float radius) {
  engine::GameObject& dome = boss.AddChild("bossShieldSprite");
  engine::Shape s = engine::Shape::Of(engine::ShapeKind::Circle);
  s.fill = {110, 190, 255, 70};
  s.radialGradient = true;
  s.centerColor = {200, 240, 255, 25};
  s.highlight = 0.45f;
  dome.AddComponent<engine::Sprite>(s, engine::Vec2{2 * radius, 2 * radius}, engine::Color{255, 255, 255, 255}, 13);
  // Hidden from the start; the caller keeps a handle to the returned child to show it later.
  dome.SetActive(false);
  return dome;
}
