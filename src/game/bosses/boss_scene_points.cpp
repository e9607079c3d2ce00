#include "game/bosses/boss_scene_points.h"

#include <string>

#include "engine/sprite.h"
#include "game/state/field_layout.h"
#include "game/state/tags.h"

namespace {

constexpr float kAlertInset = 0.25f;
constexpr float kOutOfSight = 4 * field::kHalfWidth;

engine::GameObject& Mark(engine::Engine& engine, std::string_view name, engine::Vec2 at) {
  engine::GameObject& o = engine.CreateObject(std::string(name));
  o.SetPosition(at);
  return o;
}

void Alert(engine::Engine& engine, std::string_view name, float side) {
  engine::GameObject& alert = Mark(engine, name, {side * kOutOfSight, 0});
  const engine::Shape s{.kind = engine::ShapeKind::RoundedBox, .cornerRadius = 0.5f, .fill = {255, 40, 40, 200},
                        .glow = 0.4f, .glowColor = {255, 30, 30, 140}};
  alert.AddComponent<engine::Sprite>(s, engine::Vec2{0.3f, 2 * field::kHalfHeight}, engine::Color{255, 255, 255, 255},
                                     30);
}

}  // namespace

void BuildBossScenePoints(engine::Engine& engine) {
  Mark(engine, names::kCenterPosition, {0, 0});
  Mark(engine, names::kLeftSideAlertPosSpikeAttack, {-(field::kHalfWidth - kAlertInset), 0});
  Mark(engine, names::kRightSideAlertPosSpikeAttack, {field::kHalfWidth - kAlertInset, 0});
  Alert(engine, names::kBoss05LeftSpikeAttackAlert, -1);
  Alert(engine, names::kBoss05RightSpikeAttackAlert, 1);
}
