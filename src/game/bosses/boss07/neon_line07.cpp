/*
 * Builds the sweeping line and its path as two inactive children of the boss and hands the script
 * handles to both objects and their Animators. The line is an empty pivot that turns, while the
 * beam below it carries the picture, the tag and the collider. Both animations last kSweepSeconds,
 * so a path started together with the line has faded out just as the sweep ends.
 */
#include "game/bosses/boss07/neon_line07.h"

#include <cmath>
#include <string>

#include "engine/animator.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/bosses/boss07/game_boss07_script.h"
#include "game/state/tags.h"

void BuildNeonLine07(engine::GameObject& boss, GameBoss07Script& script) {
  using namespace neon_line07;
  // The line pivots on the boss's centre; its beam hangs below the pivot (down at 0°).
  engine::GameObject& line = boss.AddChild("neonLine");
  engine::GameObject& beam = line.AddChild("neonLineBeam");
  beam.tag = std::string(tags::kNeonProjectile);
  // Half the length down puts the beam's upper end on the pivot: with kLength 9 its centre is at
  // -4.5 and it reaches from 0 to -9.
  beam.SetLocalPosition({0, -kLength / 2});
  engine::Shape s = engine::Shape::Of(engine::ShapeKind::Capsule);
  s.fill = {120, 255, 240, 255};
  s.radialGradient = true;
  s.centerColor = {255, 255, 255, 255};
  s.glow = 0.9f;
  s.glowColor = {60, 255, 220, 170};
  beam.AddComponent<engine::Sprite>(s, engine::Vec2{0.35f, kLength}, engine::Color{255, 255, 255, 255}, 14);
  // Narrower than the drawn 0.35, so touching the beam's outer edge is not yet a hit.
  beam.AddComponent<engine::Collider>(engine::ColliderShape::Box, engine::Vec2{0.2f, kLength});
  engine::Animator& sweep = line.AddComponent<engine::Animator>();
  sweep.states[kLineFromLeft] = {.duration = kSweepSeconds, .moves = true, .fromDegrees = -kSideDegrees,
                                 .toDegrees = kSideDegrees};
  sweep.states[kLineFromRight] = {.duration = kSweepSeconds, .moves = true, .fromDegrees = kSideDegrees,
                                  .toDegrees = -kSideDegrees};
  // Matches fromDegrees of kLineFromLeft, so the line already lies at that sweep's start before
  // the first animated frame.
  line.SetLocalEuler({0, 0, -kSideDegrees});
  line.SetActive(false);
  script.neonLine = line.GetHandle();
  script.neonLineAnim = engine::GameObject::HandleOf(&sweep);

  // The path: the circle the line's tip runs along, and a mark where the sweep begins (on the
  // left; the mirror puts it on the right).
  engine::GameObject& path = boss.AddChild("neonLinePath");
  engine::Shape track = engine::Shape::Of(engine::ShapeKind::Ring);
  track.fill = {120, 255, 240, 120};
  track.thickness = 0.01f;
  path.AddComponent<engine::Sprite>(track, engine::Vec2{2 * kLength, 2 * kLength}, engine::Color{255, 255, 255, 255}, 8);
  engine::GameObject& start = path.AddChild("neonLinePathStart");
  const float a = kSideDegrees * engine::kDegToRad;
  // The beam's tip at -kSideDegrees: for 120° and length 9 this is about (-7.8, 4.5), up and to
  // the left of the boss. It has to follow the same angle and length as the sweep.
  start.SetLocalPosition({-kLength * std::sin(a), -kLength * std::cos(a)});
  engine::Shape dot = engine::Shape::Of(engine::ShapeKind::Circle);
  dot.fill = {160, 255, 240, 255};
  dot.glow = 0.5f;
  dot.glowColor = {60, 255, 220, 160};
  start.AddComponent<engine::Sprite>(dot, engine::Vec2{0.5f, 0.5f}, engine::Color{255, 255, 255, 255}, 9);
  engine::Animator& fade = path.AddComponent<engine::Animator>();
  // Scale is held at 1 so the ring keeps marking the true reach; only the alpha changes.
  fade.states[kPathState] = {.duration = kSweepSeconds, .fromAlpha = 0.9f, .toAlpha = 0, .fromScale = 1, .toScale = 1};
  path.SetActive(false);
  script.neonLinePath = path.GetHandle();
  script.neonLinePathAnim = engine::GameObject::HandleOf(&fade);
}
