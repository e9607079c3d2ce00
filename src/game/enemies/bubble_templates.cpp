#include "game/enemies/bubble_templates.h"

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/enemies/bubble_classes.h"
#include "game/enemies/bubble_drops.h"
#include "game/enemies/bubble_sizes.h"
#include "game/enemies/enemy_move.h"

namespace {

struct BubbleLook {
  engine::Color fill;
  engine::Color centre;
  engine::Color outline;
  engine::Color glow;
  float outlineWidth;
};

// By colour, in the order of BubbleColour.
constexpr std::array<BubbleLook, kBubbleColourCount> kLooks{{
    {{34, 30, 48, 255}, {104, 96, 140, 255}, {170, 150, 230, 255}, {120, 80, 200, 110}, 0.05f},   // black
    {{24, 104, 230, 255}, {140, 205, 255, 255}, {205, 235, 255, 255}, {60, 150, 255, 110}, 0.04f},  // blue
    {{176, 184, 200, 255}, {250, 252, 255, 255}, {90, 230, 255, 255}, {140, 240, 255, 100}, 0.07f},  // cancel
    {{214, 150, 16, 255}, {255, 238, 140, 255}, {255, 250, 200, 255}, {255, 200, 60, 130}, 0.06f},  // gold
    {{36, 168, 60, 255}, {176, 255, 150, 255}, {210, 255, 200, 255}, {80, 255, 110, 100}, 0.04f},   // green
    {{200, 236, 40, 255}, {255, 255, 220, 255}, {120, 230, 255, 255}, {160, 255, 255, 140}, 0.06f},  // lightning
    {{250, 120, 16, 255}, {255, 210, 140, 255}, {255, 235, 200, 255}, {255, 140, 40, 110}, 0.04f},  // orange
    {{246, 84, 176, 255}, {255, 200, 236, 255}, {255, 230, 245, 255}, {255, 100, 200, 110}, 0.04f},  // pink
    {{132, 52, 214, 255}, {214, 170, 255, 255}, {235, 215, 255, 255}, {160, 80, 255, 110}, 0.04f},  // purple
    {{214, 28, 40, 255}, {255, 150, 140, 255}, {255, 210, 200, 255}, {255, 60, 60, 110}, 0.04f},    // red
}};

engine::Shape BubbleShape(BubbleColour colour) {
  const BubbleLook& l = kLooks[static_cast<std::size_t>(colour)];
  return {.kind = engine::ShapeKind::Circle, .fill = l.fill, .radialGradient = true, .centerColor = l.centre,
          .outlineWidth = l.outlineWidth, .outline = l.outline, .glow = 0.18f, .glowColor = l.glow, .highlight = 0.7f};
}

engine::Shape GlowRing(engine::Color fill, float thickness, engine::Color glow) {
  return {.kind = engine::ShapeKind::Ring, .thickness = thickness, .fill = fill, .glow = 0.2f, .glowColor = glow};
}

void AddSizedSprite(engine::GameObject& o, engine::Shape shape, float radius, int order) {
  o.AddComponent<engine::Sprite>(std::move(shape), engine::Vec2{2 * radius, 2 * radius},
                                 engine::Color{255, 255, 255, 255}, order);
}

}  // namespace

std::string BubbleTemplateName(BubbleColour colour, int size) {
  return std::string(ColourInfo(colour).childTemplate) + std::to_string(size);
}

void AddBubbleBody(engine::GameObject& o, BubbleColour colour, int size) {
  const float r = field::kBubbleRadius[size];
  o.tag = std::string(ColourInfo(colour).tag);
  AddSizedSprite(o, BubbleShape(colour), r, 10);
  o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{r, r});
  o.AddComponent<engine::Rigidbody>();
}

engine::Template BubbleTemplate(BubbleColour colour, int size, engine::Handle<engine::GameObject> spawnPos1) {
  return {BubbleTemplateName(colour, size), [colour, size, spawnPos1](engine::GameObject& o) {
            const BubbleColourInfo& info = ColourInfo(colour);
            const float r = field::kBubbleRadius[size];
            AddBubbleBody(o, colour, size);

            BubbleSc& bubble = AddBubbleSc(o, colour, size);
            bubble.rend = o.GetComponent<engine::Sprite>();
            engine::GameObject& poison = o.AddChild("poisonEnemyImage");
            AddSizedSprite(poison, GlowRing({90, 255, 70, 220}, 0.12f, {90, 255, 70, 120}), r * 1.08f, 11);
            poison.SetActive(false);
            bubble.poisonEnemyImage = poison.GetHandle();

            if (size > kBubbleSmallest) bubble.childTemplate = BubbleTemplate(colour, size - 1, spawnPos1);
            if (info.extra == BubbleExtra::Spikes) bubble.spikes = bubble_drops::BlueSpikes(size);
            if (info.extra == BubbleExtra::ShieldCycle) {
              engine::GameObject& shield = o.AddChild("purpleShield");
              shield.tag = std::string(tags::kPurpleShield);
              AddSizedSprite(shield, GlowRing({220, 190, 255, 230}, 0.08f, {170, 110, 255, 140}), r * 1.3f, 11);
              shield.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{r * 1.3f, r * 1.3f});
              shield.SetActive(false);
              bubble.purpleShield = shield.GetHandle();
            }
            if (size == kBubbleSmallest) {
              switch (info.death) {
                case BubbleDeath::GreenSmoke: bubble.deathDrop = bubble_drops::GreenSmoke(); break;
                case BubbleDeath::BlackHole: bubble.deathDrop = bubble_drops::BlackHole(); break;
                case BubbleDeath::ShockWave: bubble.deathDrop = bubble_drops::CancelShockWave(); break;
                case BubbleDeath::HealSign: bubble.deathDrop = bubble_drops::HealPlusSign(); break;
                case BubbleDeath::LightningFan: bubble.attackFan = bubble_drops::LightningFan(); break;
                case BubbleDeath::GlueFan: bubble.attackFan = bubble_drops::GlueFan(); break;
                case BubbleDeath::PinkFan: bubble.attackFan = bubble_drops::PinkFan(); break;
                case BubbleDeath::RemoveSpikes:
                case BubbleDeath::Nothing: break;
              }
            }
            o.AddComponent<EnemyMove>().spawnPos1 = spawnPos1;
          }};
}
