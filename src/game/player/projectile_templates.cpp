#include "game/player/projectile_templates.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/player/poison_projectile_move.h"
#include "game/player/pr_destroy.h"
#include "game/player/pr_explosion_destroy.h"
#include "game/state/look_marks.h"
#include "game/state/tags.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::ShapeKind;
using engine::Template;

using AddMover = void (*)(GameObject&);

// Expands the indices 0 to 6 into seven lambdas, entry 0 adding mover 1 and entry 6 mover 7. The
// mover number is a template argument, so a number known only at run time has to pick its mover
// from such a table. The lambdas capture nothing, which lets them convert to plain function
// pointers.
template <ProjectileColour Colour, std::size_t... I>
constexpr std::array<AddMover, 7> MoverAdders(std::index_sequence<I...>) {
  return {[](GameObject& o) { o.AddComponent<ProjectileMove<Colour, static_cast<int>(I) + 1>>(); }...};
}

// The bolt's own colour; the edge, halo and glint are the player's mark.
struct BoltLook {
  Color core;
  Color impact;
};
constexpr BoltLook kBlueLook{{120, 200, 255, 255}, {150, 220, 255, 255}};
constexpr BoltLook kRedLook{{255, 90, 120, 255}, {255, 140, 160, 255}};

const BoltLook& LookOf(ProjectileColour colour) { return colour == ProjectileColour::Blue ? kBlueLook : kRedLook; }

Template MakeImpact(ProjectileColour colour) {
  return {colour == ProjectileColour::Blue ? "blueExplosion" : "redExplosion", [colour](GameObject& o) {
            constexpr engine::Vec2 kSize{0.45f, 0.45f};
            const Shape s = marks::OwnMark(
                {.kind = ShapeKind::Star, .sides = 6, .innerRatio = 0.45f, .fill = LookOf(colour).impact}, kSize);
            o.AddComponent<engine::Sprite>(s, kSize, Color{255, 255, 255, 220}, 6);
            o.AddComponent<PrExplosionDestroy>();
          }};
}

Template MakeBolt(ProjectileColour colour, int number) {
  static constexpr auto kBlueMovers = MoverAdders<ProjectileColour::Blue>(std::make_index_sequence<7>{});
  static constexpr auto kRedMovers = MoverAdders<ProjectileColour::Red>(std::make_index_sequence<7>{});
  const bool blue = colour == ProjectileColour::Blue;
  std::string name = (blue ? "projectileBlue0" : "projectileRed0") + std::to_string(number);
  // The index is not checked, so the number must be 1 to 7; the loop in Bolts keeps to that.
  return BoltTemplate(colour, std::move(name), (blue ? kBlueMovers : kRedMovers)[static_cast<std::size_t>(number - 1)]);
}

template <ProjectileColour Colour>
const std::array<Template, 7>& Bolts() {
  static const std::array<Template, 7> bolts = [] {
    std::array<Template, 7> out;
    for (int n = 1; n <= 7; ++n) out[static_cast<std::size_t>(n - 1)] = MakeBolt(Colour, n);
    return out;
  }();
  return bolts;
}

// A puffy cloud: a disc with seven soft bumps round its edge.
std::vector<engine::Vec2> PuffOutline() {
  constexpr int kPoints = 56;
  std::vector<engine::Vec2> points;
  for (int i = 0; i < kPoints; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
    const float r = 0.42f + 0.08f * std::abs(std::sin(3.5f * a));
    points.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return points;
}

template <int Side>
Template MakeCloud() {
  return {Side == 1 ? "poisonCloud01" : "poisonCloud02", [](GameObject& o) {
            using namespace projectile_shape;
            o.tag = tags::kProjectileGreen;
            // Bright and clear where the enemies' smoke is murky, in the player's mark.
            const Shape s = marks::OwnMark({.kind = ShapeKind::Custom, .points = PuffOutline(),
                                            .fill = marks::kOwnPoison, .radialGradient = true,
                                            .centerColor = {240, 255, 240, 255}},
                                           {kCloudSize, kCloudSize});
            o.AddComponent<engine::Sprite>(s, engine::Vec2{kCloudSize, kCloudSize}, Color{255, 255, 255, 230}, 4);
            o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{kCloudRadius, kCloudRadius});
            o.AddComponent<engine::Rigidbody>();
            o.AddComponent<PoisonProjectileMove<Side>>();
          }};
}

}  // namespace

Template BoltTemplate(ProjectileColour colour, std::string name, void (*addMover)(GameObject&)) {
  const bool blue = colour == ProjectileColour::Blue;
  return {std::move(name), [colour, blue, addMover](GameObject& o) {
            using namespace projectile_shape;
            o.tag = blue ? tags::kProjectileBlue : tags::kProjectileRed;
            const Shape s = marks::OwnMark({.kind = ShapeKind::Capsule, .fill = LookOf(colour).core,
                                            .radialGradient = true, .centerColor = {255, 255, 255, 255}},
                                           kSpriteSize);
            o.AddComponent<engine::Sprite>(s, kSpriteSize, Color{255, 255, 255, 255}, 5);
            o.AddComponent<engine::Collider>(engine::ColliderShape::Box, engine::Vec2{kColliderWidth, kColliderHeight},
                                             engine::Vec2{0, kColliderOffsetY});
            o.AddComponent<engine::Rigidbody>();
            addMover(o);
            o.AddComponent<PrDestroy>().blueExplosion = &ProjectileImpactTemplate(colour);
          }};
}

// Numbers run from 1 to 7. A 0 wraps round to a huge index, and at() throws std::out_of_range for
// it just as it does for 8.
const Template& BlueProjectileTemplate(int number) { return Bolts<ProjectileColour::Blue>().at(static_cast<std::size_t>(number - 1)); }
const Template& RedProjectileTemplate(int number) { return Bolts<ProjectileColour::Red>().at(static_cast<std::size_t>(number - 1)); }

const Template& PoisonCloudTemplate(int number) {
  static const Template right = MakeCloud<1>();
  static const Template left = MakeCloud<2>();
  // Any number other than 1 gives the left cloud; there is no range error here.
  return number == 1 ? right : left;
}

const Template& ProjectileImpactTemplate(ProjectileColour colour) {
  static const Template blue = MakeImpact(ProjectileColour::Blue);
  static const Template red = MakeImpact(ProjectileColour::Red);
  return colour == ProjectileColour::Blue ? blue : red;
}
