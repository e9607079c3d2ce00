#include "game/enemies/bubble_templates.h"

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "game/enemies/bubble_classes.h"
#include "game/enemies/bubble_drops.h"
#include "game/enemies/bubble_sizes.h"
#include "game/enemies/bubble_symbols.h"
#include "game/enemies/enemy_move.h"
#include "game/state/look_marks.h"
#include "game/state/preferences.h"

namespace {

// The body and centre colour by colour, in the order of BubbleColour; the rim and halo are the
// hazard mark's, the same on every bubble.
struct BubbleLook {
  engine::Color fill;
  engine::Color centre;
};
constexpr std::array<BubbleLook, kBubbleColourCount> kLooks{{
    {{34, 30, 48, 255}, {104, 96, 140, 255}},     // black
    {{24, 104, 230, 255}, {140, 205, 255, 255}},  // blue
    {{176, 184, 200, 255}, {250, 252, 255, 255}},  // cancel
    {{214, 150, 16, 255}, {255, 238, 140, 255}},  // gold
    {{36, 168, 60, 255}, {176, 255, 150, 255}},   // green
    {{200, 236, 40, 255}, {255, 255, 220, 255}},  // lightning
    {{250, 120, 16, 255}, {255, 210, 140, 255}},  // orange
    {{246, 84, 176, 255}, {255, 200, 236, 255}},  // pink
    {{132, 52, 214, 255}, {214, 170, 255, 255}},  // purple
    {{214, 28, 40, 255}, {255, 150, 140, 255}},   // red
}};

engine::Shape BubbleShape(BubbleColour colour) {
  const BubbleLook& l = kLooks[static_cast<std::size_t>(colour)];
  return {.kind = engine::ShapeKind::Circle, .fill = l.fill, .radialGradient = true, .centerColor = l.centre,
          .highlight = 0.7f};
}

engine::Shape GlowRing(engine::Color fill, float thickness) {
  return {.kind = engine::ShapeKind::Ring, .thickness = thickness, .fill = fill};
}

// A look `radius` large in the mark of whose it is.
enum class Whose { Hazard, Own };
void AddSizedSprite(engine::GameObject& o, const engine::Shape& shape, float radius, int order, Whose whose) {
  const engine::Vec2 size{2 * radius, 2 * radius};
  o.AddComponent<engine::Sprite>(whose == Whose::Own ? marks::OwnMark(shape, size) : marks::HazardMark(shape, size),
                                 size, engine::Color{255, 255, 255, 255}, order);
}

}  // namespace

std::string BubbleTemplateName(BubbleColour colour, int size) {
  return std::string(ColourInfo(colour).childTemplate) + std::to_string(size);
}

void AddBubbleBody(engine::GameObject& o, BubbleColour colour, int size) {
  const float r = field::kBubbleRadius[size];
  o.tag = std::string(ColourInfo(colour).tag);
  AddSizedSprite(o, BubbleShape(colour), r, 10, Whose::Hazard);
  // Over the body, in the same object: the symbol moves, turns and goes with the bubble.
  if (Preferences.colourAidOnOff)
    o.AddComponent<engine::Sprite>(BubbleSymbol(colour), engine::Vec2{kBubbleSymbolScale * r, kBubbleSymbolScale * r},
                                   engine::Color{255, 255, 255, 255}, 10);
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
            // The player's poison on it: a thin ring of the clouds' colour just outside the bubble's
            // rim, in the player's mark, so the bubble still shows its own.
            AddSizedSprite(poison, GlowRing(marks::kOwnPoison, 0.05f), r * 1.22f, 11, Whose::Own);
            poison.SetActive(false);
            bubble.poisonEnemyImage = poison.GetHandle();

            if (size > kBubbleSmallest) bubble.childTemplate = BubbleTemplate(colour, size - 1, spawnPos1);
            if (info.extra == BubbleExtra::Spikes) bubble.spikes = bubble_drops::BlueSpikes(size);
            if (info.extra == BubbleExtra::ShieldCycle) {
              engine::GameObject& shield = o.AddChild("purpleShield");
              shield.tag = std::string(tags::kPurpleShield);
              AddSizedSprite(shield, GlowRing({220, 190, 255, 230}, 0.08f), r * 1.3f, 11, Whose::Hazard);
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
