/*
 * Provides a simple boss target and the table of templates that build its six variants. A template
 * gives an object its tag, shape, collider and GameBossPlaceholder; the behaviour then sets its
 * health, glides down to homeY and loses health to the player's projectiles. The variants differ
 * in name, colour and number of sides, not in behaviour.
 */
#include "game/level/game_boss_placeholder.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/tags.h"

void GameBossPlaceholder::Start() {
  health = LevelFinishTrueFalse.gameBossBaseHealth * static_cast<float>(LevelFinishTrueFalse.levelXStorage);
}

void GameBossPlaceholder::Update() {
  engine::Vec3 p = gameObject().Position();
  if (p.y <= homeY) return;
  // The clamp stops a step from overshooting: at 60 frames a second a step is 0.05, so from 5.02
  // it lands on 5, not 4.97.
  p.y = std::max(homeY, p.y - kGlideSpeed * engine().time.deltaTime);
  gameObject().SetPosition(p);
}

void GameBossPlaceholder::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  const int min = PlayerStats.playerBlueAttMin, max = PlayerStats.playerBlueAttMax;
  int damage = 0;
  if (o.tag == tags::kProjectileBlue) {
    damage = engine().random.Range(min, max);
  } else if (o.tag == tags::kProjectileRed) {
    // Red hits use doubled bounds: an attack of 10 to 20 for blue is drawn from 20 to 40 here.
    damage = engine().random.Range(2 * min, 2 * max);
  } else {
    // Anything else that touches the boss is left alone; only a projectile that deals damage is
    // used up.
    return;
  }
  engine().Destroy(o);
  health -= static_cast<float>(damage);
  if (health <= 0) engine().Destroy(gameObject());
}

std::vector<engine::Template> GameBossTable() {
  // A different hull per boss, so the rotation can be seen at a glance.
  constexpr std::array<engine::Color, 6> kHulls{{{200, 60, 70, 255},
                                                 {90, 200, 80, 255},
                                                 {230, 150, 40, 255},
                                                 {80, 130, 230, 255},
                                                 {200, 200, 70, 255},
                                                 {170, 80, 220, 255}}};
  std::vector<engine::Template> table;
  for (std::size_t i = 0; i < kHulls.size(); ++i) {
    const engine::Color hull = kHulls[i];
    // Runs from 5 sides for the first boss to 10 for the last.
    const int sides = static_cast<int>(i) + 5;
    // The names skip 06: index 4 gives GameBoss05 and index 5 gives GameBoss07. The colour and
    // side count are captured by value because the function runs after this loop and its locals
    // are gone.
    table.push_back({"GameBoss0" + std::to_string(i == 5 ? 7 : i + 1), [hull, sides](engine::GameObject& o) {
                       // All six share this one tag, so the tag marks a boss but does not tell
                       // which one.
                       o.tag = std::string(tags::kGameBoss01);
                       engine::Shape s = engine::Shape::Of(engine::ShapeKind::Polygon);
                       s.sides = sides;
                       s.fill = hull;
                       s.radialGradient = true;
                       s.centerColor = {255, 255, 255, 255};
                       s.outlineWidth = 0.04f;
                       s.outline = {250, 250, 255, 255};
                       s.glow = 0.2f;
                       s.glowColor = {hull.r, hull.g, hull.b, 120};
                       o.AddComponent<engine::Sprite>(s, engine::Vec2{4, 4}, engine::Color{255, 255, 255, 255}, 10);
                       o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{1.8f, 1.8f});
                       o.AddComponent<GameBossPlaceholder>();
                     }});
  }
  return table;
}
