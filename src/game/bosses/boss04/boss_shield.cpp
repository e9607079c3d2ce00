#include "game/bosses/boss04/boss_shield.h"

#include <string>

#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss_hazards.h"
#include "game/state/tags.h"

engine::Template BossShieldTemplate() {
  return {std::string(names::kBossShield), [](engine::GameObject& o) {
            BuildHazardBody(o, BossHazards().shield);
          }};
}

engine::GameObject& BuildBossShieldDome(engine::GameObject& boss, float radius) {
  engine::GameObject& dome = boss.AddChild("bossShieldSprite");
  const engine::Shape s{.kind = engine::ShapeKind::Circle,
                        .fill = {255, 120, 70, 70}, .radialGradient = true, .centerColor = {255, 200, 170, 25},
                        .highlight = 0.45f};
  dome.AddComponent<engine::Sprite>(s, engine::Vec2{2 * radius, 2 * radius}, engine::Color{255, 255, 255, 255}, 13);
  dome.SetActive(false);
  return dome;
}
