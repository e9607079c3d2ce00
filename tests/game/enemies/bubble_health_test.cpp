/*
 * Checks the health a bubble starts with, how splitting shares it out and how a heal sign resets
 * it. The starting value is the level's base times its multiplier, here 10 x 3 = 30, and a bubble
 * bearing the split name that belongs to its size gets a fixed fraction of that. The fixture pins
 * blue damage to 1, so Split can break a bubble with a single ordinary hit.
 */
#include "bubble_test_support.h"

#include "engine/sprite.h"
#include "game/enemies/bubble_classes.h"
#include "game/state/tags.h"

namespace bubbletest {
namespace {

class BubbleHealthTest : public BubbleTest {
 protected:
  void SetUp() override {
    BubbleTest::SetUp();
    LevelFinishTrueFalse.enemyBubbleBaseHealth = 10;
    LevelFinishTrueFalse.levelXStorage = 3;
    // Every blue hit deals exactly 1.
    PlayerStats.playerBlueAttMin = 1;
    // The upper bound is exclusive, so the range 1 to 2 can only yield 1.
    PlayerStats.playerBlueAttMax = 2;
  }
  // Brings the bubble to 1 health and hits it once: it splits.
  void Split(engine::GameObject& bubble) {
    Bubble(bubble).maxHealth = 1;
    Hit(bubble, tags::kProjectileBlue);
  }
  // Returns the live bubbles of a colour wherever they came from, leaving out a parent that has
  // just split. A caller expecting one pair of children must therefore keep other bubbles of that
  // colour out of the scene.
  std::vector<engine::GameObject*> Children(BubbleColour colour) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* o : Tagged(ColourInfo(colour).tag))
      if (!o->IsDestroying()) out.push_back(o);
    return out;
  }
};

TEST_F(BubbleHealthTest, SplitChainHalvesQuartersSixthsAndEighths) {
  engine::GameObject& top = Spawn(BubbleColour::Green, 5);
  Frames(1);
  EXPECT_FLOAT_EQ(Bubble(top).maxHealth, 30);
  // fullHealth holds the base alone, while maxHealth holds the base times the multiplier.
  EXPECT_FLOAT_EQ(Bubble(top).fullHealth, 10);

  // Fractions of the original 30, not of the parent: 30/2, 30/4, 30/6 and 30/8. Size 2 gets 5, not
  // half of 7.5. Split also lowers the parent to 1 health first, so children that inherited its
  // current health would fail here.
  const std::array<std::pair<std::string_view, float>, 4> chain{
      {{"numberFour", 15}, {"numberthree", 7.5f}, {"numberTwo", 5}, {"numberOne", 3.75f}}};
  engine::GameObject* parent = &top;
  for (int size = 4; size >= 1; --size) {
    // Read before the split, as the parent is destroyed by it.
    const float parentX = parent->Position().x;
    Split(*parent);
    std::vector<engine::GameObject*> kids = Children(BubbleColour::Green);
    ASSERT_EQ(kids.size(), 2u) << "size " << size;
    const auto [name, health] = chain[static_cast<std::size_t>(4 - size)];
    for (engine::GameObject* k : kids) {
      EXPECT_EQ(k->name, name);
      EXPECT_EQ(Bubble(*k).size, size);
      EXPECT_FLOAT_EQ(Bubble(*k).maxHealth, health) << name;
      EXPECT_FLOAT_EQ(Bubble(*k).maxHealthStored, health) << name;
    }
    // One unit to the right of the parent, one to the left.
    EXPECT_NEAR(std::abs(kids[0]->Position().x - kids[1]->Position().x), 2.0f, 0.2f);
    EXPECT_NEAR((kids[0]->Position().x + kids[1]->Position().x) / 2, parentX, 0.2f);
    // Only one child is taken further; its twin is removed so the census stays simple.
    engine.Destroy(*kids[1]);
    parent = kids[0];
    Frames(1);
  }
  EXPECT_EQ(EventCount("bubble_split"), 4);
  // The chain stops at a living size 1 bubble, so there were four splits and no death.
  EXPECT_EQ(PlayerStats.greenEnemyDestroyCount, 0) << "a split counts nothing";
}

// Health follows the name and not the size alone: without the matching split name, even size 1
// starts at 30.
TEST_F(BubbleHealthTest, ADirectSpawnUnderAnotherNameStartsAtTheFullBase) {
  for (int size = 1; size <= 5; ++size) {
    engine::GameObject& b = Spawn(BubbleColour::Red, size);
    Frames(1);
    EXPECT_FLOAT_EQ(Bubble(b).maxHealth, 30) << b.name;
  }
  // The wrong split name for the size is another name, too.
  engine::GameObject& wrong = Spawn(BubbleColour::Red, 3, {}, "numberFour");
  Frames(1);
  EXPECT_FLOAT_EQ(Bubble(wrong).maxHealth, 30);
}

TEST_F(BubbleHealthTest, EachOfTheFiftyClassesCarriesItsTagAndSize) {
  for (int c = 0; c < kBubbleColourCount; ++c)
    for (int size = 1; size <= 5; ++size) {
      engine::GameObject& b = Spawn(static_cast<BubbleColour>(c), size);
      EXPECT_EQ(b.tag, ColourInfo(static_cast<BubbleColour>(c)).tag);
      EXPECT_EQ(Bubble(b).size, size);
      // Compares addresses, so the bubble must refer to the shared table entry and not to a copy.
      EXPECT_EQ(&Bubble(b).info, &kBubbleColours[static_cast<std::size_t>(c)]);
      ASSERT_NE(b.FindChild("poisonEnemyImage"), nullptr);
      EXPECT_FALSE(b.FindChild("poisonEnemyImage")->activeSelf());
      // The trigger matches the drawn size.
      const auto* col = b.GetComponent<engine::Collider>();
      // The collider stores half the width, hence the doubling.
      EXPECT_FLOAT_EQ(col->size.x * 2, b.GetComponent<engine::Sprite>()->size.x);
    }
  engine::GameObject& g3 = Spawn(BubbleColour::Green, 3);
  EXPECT_NE(g3.GetComponent<GreenBubbleSc03>(), nullptr);
  EXPECT_EQ(g3.GetComponent<GreenBubbleSc04>(), nullptr);
  EXPECT_EQ(Bubble(g3).childTemplate.name, "greenEnemy2");
  // The doubled "e" is part of the template's name and is compared as it stands.
  EXPECT_EQ(Bubble(Spawn(BubbleColour::Blue, 2)).childTemplate.name, "blueeEnemy1");
}

TEST_F(BubbleHealthTest, HealRestoresTheFullBaseAndConsumesTheSign) {
  engine::GameObject& small = Spawn(BubbleColour::Pink, 1, {}, "numberOne");
  Frames(1);
  ASSERT_FLOAT_EQ(Bubble(small).maxHealth, 3.75f);
  Hit(small, tags::kProjectileBlue);
  EXPECT_FLOAT_EQ(Bubble(small).maxHealth, 2.75f);
  // Damage makes the bubble more transparent; the heal below must restore full opacity.
  EXPECT_LT(Bubble(small).rend->color.a, 255);

  const engine::Handle<engine::GameObject> sign = Hit(small, tags::kHealPlusSign);
  // Healing goes to the whole 30 and not back to the 3.75 this split child started with.
  EXPECT_FLOAT_EQ(Bubble(small).maxHealth, 30);
  EXPECT_FLOAT_EQ(Bubble(small).maxHealthStored, 30);
  EXPECT_EQ(Bubble(small).rend->color, (engine::Color{255, 255, 255, 255}));
  EXPECT_FALSE(sign) << "the sign is consumed";

  // Away from the small one, which would take the next sign first.
  engine::GameObject& big = Spawn(BubbleColour::Gold, 5, {4, 0});
  Frames(1);
  // Changed after the spawn, to show that healing reads the level's current base: 12 x 3 = 36
  // instead of the old 30.
  LevelFinishTrueFalse.enemyBubbleBaseHealth = 12;
  Hit(big, tags::kHealPlusSign);
  EXPECT_FLOAT_EQ(Bubble(big).fullHealth, 12);
  EXPECT_FLOAT_EQ(Bubble(big).maxHealth, 36);
}

}  // namespace
}  // namespace bubbletest
