// The colour aid: with it on every bubble carries its colour's symbol, ten symbols all different,
// each one an outline the fan from its centre draws whole; with it off a bubble has its body only.

#include "game/enemies/bubble_symbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/shape_mesh.h"
#include "game/enemies/bubble_templates.h"
#include "game/state/preferences.h"
#include "game/state/process_statics.h"

namespace {

std::vector<const engine::Sprite*> Sprites(const engine::GameObject& o) {
  std::vector<const engine::Sprite*> out;
  for (const auto& c : o.Components())
    if (const auto* s = dynamic_cast<const engine::Sprite*>(c.get())) out.push_back(s);
  return out;
}

TEST(BubbleSymbols, EachColourCarriesItsOwnSymbolOnlyWhileTheColourAidIsOn) {
  ResetProcessStatics();
  engine::Engine e;
  for (bool aid : {false, true}) {
    Preferences.colourAidOnOff = aid;
    for (int c = 0; c < kBubbleColourCount; ++c) {
      const auto colour = static_cast<BubbleColour>(c);
      engine::GameObject& bubble = e.Spawn(BubbleTemplate(colour, 3), {0, 0});
      const std::vector<const engine::Sprite*> sprites = Sprites(bubble);
      ASSERT_EQ(sprites.size(), aid ? 2u : 1u) << c;
      EXPECT_EQ(sprites[0], bubble.GetComponent<engine::Sprite>()) << "the body stays the bubble's own sprite";
      if (aid) {
        EXPECT_EQ(sprites[1]->shape.points, BubbleSymbol(colour).points) << c;
        EXPECT_EQ(sprites[1]->shape.kind, BubbleSymbol(colour).kind) << c;
        EXPECT_GE(sprites[1]->sortingOrder, sprites[0]->sortingOrder) << "over the body";
      }
      e.Destroy(bubble);
    }
    e.Frame(1.0 / 60);
  }
  ResetProcessStatics();
}

TEST(BubbleSymbols, TenDifferentSymbolsThatDrawWhole) {
  std::vector<std::vector<engine::Vec2>> outlines;
  for (int c = 0; c < kBubbleColourCount; ++c) {
    const engine::Shape& s = BubbleSymbol(static_cast<BubbleColour>(c));
    const std::vector<engine::Vec2> rim = engine::ShapeOutline(s, {1, 1}, 100);
    for (const std::vector<engine::Vec2>& other : outlines) EXPECT_NE(rim, other) << "symbol " << c << " repeats one";
    outlines.push_back(rim);
    if (s.kind != engine::ShapeKind::Custom) continue;
    // The fan from the points' mean covers the outline only when every edge faces the centre.
    engine::Vec2 centre;
    for (engine::Vec2 p : rim) centre = centre + p * (1.0f / static_cast<float>(rim.size()));
    for (std::size_t i = 0; i < rim.size(); ++i) {
      const engine::Vec2 a = rim[i] - centre, b = rim[(i + 1) % rim.size()] - centre;
      EXPECT_GE(a.x * b.y - a.y * b.x, 0) << "symbol " << c << ", edge " << i;
    }
  }
}

}  // namespace
