// The battle scene's HUD as the scene builds it: pause and resume through the buttons, the boss
// health bar hidden until a boss comes, the lose screen's retry playing the same slot again, and
// no press reaching the HUD under the lose screen or the second-life offer, and the displays
// standing clear of the boss at its top patrol corner and of the ship at its lowest place.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui/widgets.h"
#include "game/bosses/boss_frame.h"
#include "game/bosses/boss_table.h"
#include "game/daily/watch_ad.h"
#include "game/level/button_handler.h"
#include "game/level/health_bar.h"
#include "game/level/level_test_support.h"
#include "game/level/level_x.h"
#include "game/level/pause_button.h"
#include "game/level/you_win_bg.h"
#include "game/player/pl_destroy.h"
#include "game/player/ship_test_support.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/dev_options.h"
#include "game/state/field_layout.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"

namespace {

// Loads the real battle scene for slot 2 and works it as a player would: each tap aims at a
// button's centre and the whole widget stack decides who receives it. The tests then read the
// process-wide statics and the scene objects to see what the press did. A button counts as covered
// when a tap at its place leaves that state unchanged. SetUp must reset the statics before the
// slot is chosen, and choose it before the scene loads.
class BattleHudTest : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    game::RegisterScenes(engine);
    ButtonHandler::ChooseLevel(2);
    engine.LoadScene("Scenes/Game");
    Frames(2);
  }
  // Neither the object nor its Button is checked for null, so name only a button that is present
  // and active at that moment. ResumeButton, for one, is looked up only after the pause tap.
  engine::Button& ButtonNamed(const char* name) { return *engine.Find(name)->GetComponent<engine::Button>(); }
};

// A canvas rectangle (1080 x 1920, origin at the centre).
struct Rect {
  float left, bottom, right, top;
  bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};
constexpr float kCanvasPerUnit = 960 / field::kHalfHeight;

Rect WidgetRect(const engine::GameObject& o) {
  const engine::Vec2 at = o.Position().XY(), half = o.GetComponent<engine::Widget>()->size * 0.5f;
  return {at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y};
}

// Where an object's sprites are drawn, on the canvas, whatever way each part is turned.
void GrowBySprites(const engine::GameObject& o, Rect& r) {
  if (!o.ActiveInHierarchy()) return;
  if (const auto* s = o.GetComponent<engine::Sprite>(); s && s->enabled) {
    const engine::Vec2 half = s->HalfExtents();
    const float reach = std::max(half.x, half.y), x = o.Position().x, y = o.Position().y;
    r = {std::min(r.left, (x - reach) * kCanvasPerUnit), std::min(r.bottom, (y - reach) * kCanvasPerUnit),
         std::max(r.right, (x + reach) * kCanvasPerUnit), std::max(r.top, (y + reach) * kCanvasPerUnit)};
  }
  for (const engine::GameObject* child : o.Children()) GrowBySprites(*child, r);
}
Rect SpriteRect(const engine::GameObject& o) {
  Rect r{1e9f, 1e9f, -1e9f, -1e9f};
  GrowBySprites(o, r);
  return r;
}

TEST_F(BattleHudTest, PauseAndResumeButtons) {
  Seconds(2);
  const int before = YouWinBg::gameTimer;
  Tap(ButtonNamed("PauseButton"));
  EXPECT_EQ(engine.time.timeScale, 0);
  EXPECT_TRUE(PauseButton::pauseUnPauseGame);
  // 200 frames are over three seconds of real stepping, enough for several ticks if the timer
  // ignored timeScale.
  Frames(200);
  EXPECT_EQ(YouWinBg::gameTimer, before);
  Tap(ButtonNamed("ResumeButton"));
  EXPECT_EQ(engine.time.timeScale, 1);
  EXPECT_EQ(engine.Find("PauseBackground"), nullptr) << "the overlay is hidden again";
  Seconds(1);
  EXPECT_EQ(YouWinBg::gameTimer, before + 1);
}

TEST_F(BattleHudTest, TheSkillButtonsShowTheirKeysOnlyOnceAKeyHasBeenUsed) {
  const auto shown = [this] {
    engine::GameObject* shield = engine.Find("ShieldPrButton");
    return shield && shield->FindChild("key")->activeSelf();
  };
  Frames(2);
  EXPECT_FALSE(shown()) << "a phone never shows them";
  Tap(ButtonNamed("GreenPrButton"));
  EXPECT_FALSE(shown()) << "a touch is no key";
  engine.input.keysDown[static_cast<int>(engine::Key::Alpha1)] = true;
  Frames(1);
  engine.input.keysDown[static_cast<int>(engine::Key::Alpha1)] = false;
  Frames(1);
  EXPECT_TRUE(shown());
  engine.LoadScene("Scenes/Game");
  Frames(2);
  EXPECT_TRUE(shown()) << "from then on, in every battle";
}

TEST_F(BattleHudTest, BossHealthBarWaitsForTheBossPanel) {
  LevelX* level = LevelX::instance.Get();
  ASSERT_NE(level, nullptr);
  engine::GameObject* panel = level->gameBossUniversalCanvas.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(HealthBar::instance.Get(), nullptr);
  panel->SetActive(true);
  ASSERT_NE(HealthBar::instance.Get(), nullptr);
  HealthBar::instance->SetMaxHealth(800);
  HealthBar::instance->SetHealth(200);
  EXPECT_EQ(HealthBar::instance->slider->maxValue, 800);
  EXPECT_EQ(HealthBar::instance->slider->value, 200);
  // The tip line under the top rows makes way for a boss at the top patrol corner.
  const engine::Label* tip = engine.Find("GameTips")->GetComponent<engine::Label>();
  Frames(1);
  EXPECT_FALSE(tip->enabled);
  panel->SetActive(false);
  Frames(1);
  EXPECT_TRUE(tip->enabled);
}

TEST_F(BattleHudTest, EveryBossAtTheTopPatrolCornerStaysUnderTheBossBarAndThePauseButton) {
  for (int boss = 0; boss < static_cast<int>(GameBossTable().size()); ++boss) {
    game::devOptions.boss = boss;
    ButtonHandler::ChooseLevel(4);
    engine.LoadScene("Scenes/Game");
    BossFrame* frame = nullptr;
    for (int i = 0; i < 600 && !frame; ++i) {
      Frames(1);
      frame = engine.FindComponent<BossFrame>();
    }
    ASSERT_NE(frame, nullptr) << boss;
    frame->gameObject().SetPosition({field::kGameBossTopLocator.x, field::kGameBossTopLocator.y, 0});
    Frames(1);
    const Rect drawn = SpriteRect(frame->gameObject());
    for (const char* display : {"BossHealthBar", "PauseButton"})
      EXPECT_FALSE(drawn.Overlaps(WidgetRect(*engine.Find(display)))) << "boss " << boss << " under " << display;
  }
  game::devOptions.boss = -1;
}

// The ship may fly anywhere on the screen; where it starts and rests, low in the middle, the
// skill buttons and projectile tabs in the corners leave it room, and the tip line stands above
// the line where waves appear, out of the rows the ship fights in.
TEST_F(BattleHudTest, TheShipsRowsAreClearOfTheSkillButtonsAndTheTipLine) {
  const engine::GameObject* tips = engine.Find("GameTips");
  ASSERT_NE(tips, nullptr);
  EXPECT_GT(WidgetRect(*tips).bottom, field::kSpawnLineY * kCanvasPerUnit);

  engine::GameObject* ship = engine.Find("player");
  ASSERT_NE(ship, nullptr);
  ship->SetPosition({0, -2 * field::kHalfHeight, 0});
  Frames(2);
  ASSERT_LT(ship->Position().y, field::kShipStartY) << "held at the bottom edge";
  Rect room = SpriteRect(*ship);
  constexpr float kRoom = 40;
  room.left -= kRoom;
  room.right += kRoom;
  for (const char* button : {"RedPrButton", "GreenPrButton", "ShieldPrButton", "RedPrTab", "BluePrTab", "GreenPrTab"})
    EXPECT_FALSE(room.Overlaps(WidgetRect(*engine.Find(button)))) << button;
}

TEST_F(BattleHudTest, RetryOnTheLoseScreenPlaysTheSameSlotAgain) {
  Seconds(3);
  LevelX* first = LevelX::instance.Get();
  PlDestroy* ship = engine.FindComponent<PlDestroy>();
  ASSERT_NE(ship, nullptr);
  ship->youLoseScene->SetActive(true);
  Frames(1);
  // The tap goes to the pause button's own position; the object is still there, but the lose
  // screen above must take the press.
  Tap(ButtonNamed("PauseButton"));
  EXPECT_FALSE(PauseButton::pauseUnPauseGame) << "the lose screen covers the pause button";
  Tap(ButtonNamed("RetryButton"));
  Frames(1);
  // The old pointer serves only for an address comparison; the retry replaced its scene, so it
  // must not be dereferenced.
  EXPECT_NE(LevelX::instance.Get(), first) << "a fresh level scene";
  EXPECT_EQ(LevelFinishTrueFalse.levelNumber, 2);
  EXPECT_EQ(LevelFinishTrueFalse.levelXStorage, 2);
  EXPECT_EQ(YouWinBg::gameTimer, 0);
}

TEST_F(BattleHudTest, NothingBeneathTheSecondLifeOfferTakesAPress) {
  auto* ads = engine.services.Own(std::make_unique<shiptest::FakeAdvertising>());
  ads->ready = true;
  engine.services.advertising = ads;
  engine::GameObject* ship = engine.Find("player");
  ASSERT_NE(ship, nullptr);
  engine::GameObject& bubble = Object("bubble");
  bubble.tag = std::string(tags::kBlackEnemy);
  // Placed right on the ship, so the contact comes within the two frames below and brings up the
  // offer.
  bubble.SetPosition(ship->Position());
  bubble.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.5f, 0.5f});
  bubble.AddComponent<engine::Rigidbody>();
  Frames(2);
  ASSERT_NE(engine.Find("StayAliveText"), nullptr) << "the offer is up";

  Tap(ButtonNamed("PauseButton"));
  EXPECT_FALSE(PauseButton::pauseUnPauseGame);
  EXPECT_EQ(engine.Find("PauseBackground"), nullptr);
  Tap(ButtonNamed("ShieldPrButton"));
  EXPECT_FALSE(PlayerStats.shieldDeploy) << "no skill under the offer";
  Tap(ButtonNamed(std::string(WatchAd::kButtonName).c_str()));
  EXPECT_EQ(ads->shows, 1) << "the offer's own button still works";
}

}  // namespace
