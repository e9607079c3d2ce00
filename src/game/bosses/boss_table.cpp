#include "game/bosses/boss_table.h"

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss01/game_boss01_script.h"
#include "game/bosses/boss04/game_boss04_script.h"
#include "game/bosses/boss05/game_boss05_script.h"
#include "game/bosses/boss07/game_boss07_script.h"
#include "game/bosses/boss_effects.h"
#include "game/bosses/game_boss_placeholder.h"
#include "game/bosses/numbered_component.h"
#include "game/state/tags.h"

namespace {

constexpr float kPlaceholderRadius = 1.8f;


// A different hull per boss, so the rotation can be seen at a glance.
engine::Template Placeholder(int index, engine::Color hull) {
  const int number = index == 5 ? 7 : index + 1;
  return {"GameBoss0" + std::to_string(number), [index, hull](engine::GameObject& o) {
            o.tag = std::string(tags::kGameBoss01);
            engine::Shape s = engine::Shape::Of(engine::ShapeKind::Polygon);
            s.sides = index + 5;
            s.fill = hull;
            s.radialGradient = true;
            s.centerColor = {255, 255, 255, 255};
            s.outlineWidth = 0.04f;
            s.outline = {250, 250, 255, 255};
            s.glow = 0.2f;
            s.glowColor = {hull.r, hull.g, hull.b, 120};
            o.AddComponent<engine::Sprite>(s, engine::Vec2{2 * kPlaceholderRadius, 2 * kPlaceholderRadius},
                                           engine::Color{255, 255, 255, 255}, 10);
            o.AddComponent<engine::Collider>(engine::ColliderShape::Circle,
                                             engine::Vec2{kPlaceholderRadius, kPlaceholderRadius});
            // Entries 1 … 5 of the table are GameBossPlaceholderScript<1> … <5>.
            AddNumbered<GameBossPlaceholderScript, 5>(o, index);
            BuildBossFrameParts(o, *o.GetComponent<BossFrame>(), kPlaceholderRadius);
          }};
}

}  // namespace

std::vector<engine::Template> GameBossTable() {
  constexpr std::array<engine::Color, 5> kHulls{{{90, 200, 80, 255},
                                                 {230, 150, 40, 255},
                                                 {80, 130, 230, 255},
                                                 {200, 200, 70, 255},
                                                 {170, 80, 220, 255}}};
  std::vector<engine::Template> table{GameBoss01Template()};
  for (std::size_t i = 0; i < kHulls.size(); ++i) table.push_back(Placeholder(static_cast<int>(i) + 1, kHulls[i]));
  table[3] = GameBoss04Template();
  table[4] = GameBoss05Template();
  table[5] = GameBoss07Template();
  return table;
}
