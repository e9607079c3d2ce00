// The second-life offer: made once per attempt while an advert is ready, counted down in real
// time while the game is frozen, taken with the advert button; under the device's advert the
// battle waits.

#include <string>

#include "engine/ui/widgets.h"
#include "game/daily/ads_manager.h"
#include "game/daily/watch_ad.h"
#include "game/state/build_settings.h"
#include "game/player/player_shoot.h"
#include "game/state/player_stats.h"
#include "platform/local_advertising.h"
#include "ship_test_support.h"

namespace {

using engine::Vec2;
using shiptest::ShipTest;

class OfferTest : public ShipTest {
 protected:
  void SetUp() override {
    ShipTest::SetUp();
    ads->ready = true;
    Load();
  }
  void Hit() {
    enemy = Thing(tags::kBlackEnemy, ShipAt()).GetHandle();
    Frames(2);
    hitAt = engine.time.unscaledTime;
  }
  // Runs until `seconds` of real time have passed since the hit.
  void UntilReal(double seconds) {
    while (engine.time.unscaledTime - hitAt < seconds) Frames(1);
  }
  std::string Countdown() { return engine.Find("StayAliveTimer")->GetComponent<engine::Label>()->text; }
  // Taps the advert button with a finger, as a player would.
  void TapAdvertButton() {
    const Vec2 c = engine.Find(WatchAd::kButtonName)->Position().XY();
    const Vec2 screen{c.x + engine.input.screenWidth * 0.5f, c.y + engine.input.screenHeight * 0.5f};
    touches.Down(0, screen);
    Frames(1);
    touches.Up(0);
    Frames(1);
  }
  bool Dead() { return Active("PlayerExplosion") && Active("YouLoseScene"); }
  engine::Handle<engine::GameObject> enemy;
  double hitAt = 0;
};

TEST_F(OfferTest, TheAdvertManagerRegistersAndInitialisesTheService) {
  EXPECT_EQ(ads->listeners.size(), 1u);
  EXPECT_EQ(ads->gameId, build_settings::kAdvertisingGameId);
  EXPECT_TRUE(ads->testMode);
  engine.Destroy(*engine.Find("AdsManager"));
  Frames(1);
  EXPECT_TRUE(ads->listeners.empty());
}

TEST_F(OfferTest, AnUntakenOfferFreezesTheGameAndEndsInDeathAfterFiveSecondsOfRealTime) {
  Hit();
  EXPECT_EQ(engine.time.timeScale, 0);
  EXPECT_TRUE(Active("StayAliveText"));
  EXPECT_FALSE(Active("YouLoseScene"));
  EXPECT_TRUE(PlayerStats.playerDead);
  EXPECT_TRUE(PlayerStats.playerDeadCheckStar);
  EXPECT_FALSE(PlDestroy::playerCanMove);
  EXPECT_FALSE(PlayerShoot::playerCanShoot);
  EXPECT_EQ(Countdown(), "5 sec left!");
  EXPECT_TRUE(Logged("\"event\":\"offer_shown\""));
  const double frozenAt = engine.time.time;
  // The contact came within the last frame of the hit.
  UntilReal(1.02);
  EXPECT_EQ(Countdown(), "4 sec left!");
  UntilReal(5.02);
  EXPECT_EQ(Countdown(), "0 sec left!");
  EXPECT_FALSE(Dead());
  EXPECT_EQ(engine.time.time, frozenAt) << "scaled time stands still during the offer";
  UntilReal(5.15);
  EXPECT_TRUE(Dead());
  EXPECT_FALSE(Active("StayAliveText"));
  EXPECT_EQ(engine.time.timeScale, 1);
  EXPECT_TRUE(Logged("\"event\":\"player_destroyed\",\"by\":\"blackEnemy\""));
}

TEST_F(OfferTest, TheAdvertButtonGivesASecondLifeWithAShield) {
  Hit();
  engine.Destroy(*enemy);
  TapAdvertButton();
  EXPECT_FALSE(Active("StayAliveText"));
  EXPECT_EQ(engine.time.timeScale, 1);
  EXPECT_TRUE(PlayerStats.shieldDeploy);
  EXPECT_TRUE(PlDestroy::playerCanMove);
  EXPECT_TRUE(PlayerShoot::playerCanShoot);
  EXPECT_FALSE(PlayerStats.playerDead);
  EXPECT_TRUE(WatchAd::stopDeathCountdown);
  EXPECT_EQ(ads->shows, 1);
  EXPECT_TRUE(AdsManager::instance->watchAdStayAlive);
  EXPECT_TRUE(Logged("\"event\":\"offer_taken\""));

  ads->Finish(engine::ShowResult::Finished);
  EXPECT_EQ(PlayerStats.dailyWatchAdCountQuest02, 1);
  EXPECT_FALSE(AdsManager::instance->watchAdStayAlive);

  // The countdown stands down, and the shield of the second life runs out on its own.
  Seconds(5.5);
  EXPECT_FALSE(Dead());
  EXPECT_TRUE(PlayerStats.shieldDeploy);
  Seconds(0.5);
  EXPECT_FALSE(PlayerStats.shieldDeploy);
}

TEST_F(OfferTest, ASkippedAdvertCountsNothingAndStaysPending) {
  Hit();
  TapAdvertButton();
  ads->Finish(engine::ShowResult::Skipped);
  EXPECT_EQ(PlayerStats.dailyWatchAdCountQuest02, 0);
  EXPECT_TRUE(AdsManager::instance->watchAdStayAlive);
}

TEST_F(OfferTest, ASecondLethalContactInTheSameAttemptDestroysTheShipAtOnce) {
  Hit();
  engine.Destroy(*enemy);
  TapAdvertButton();
  Seconds(6);
  ASSERT_FALSE(PlayerStats.shieldDeploy);
  Hit();
  EXPECT_TRUE(PlDestroy::destroyPlayer);
  EXPECT_TRUE(Dead());
  EXPECT_EQ(engine.time.timeScale, 1);
  EXPECT_FALSE(Active("StayAliveText"));
}

TEST_F(OfferTest, ContactsDuringTheOfferAreIgnored) {
  Hit();
  Thing(tags::kLightning, ShipAt());
  Thing(tags::kNeonProjectile, ShipAt());
  Frames(3);
  EXPECT_FALSE(PlDestroy::destroyPlayer);
  EXPECT_FALSE(Logged("\"event\":\"effect\""));
}

// With the device's own advert service, the battle waits under the advert: the second life's
// shield is whole when the player sees the field again.
class DeviceAdvertOfferTest : public OfferTest {
 protected:
  void SetUp() override {
    ShipTest::SetUp();
    device = engine.services.Own(std::make_unique<platform::LocalAdvertising>(engine));
    device->availability = platform::LocalAdvertising::Availability::AlwaysReady;
    engine.services.advertising = device;
    Load();
  }
  platform::LocalAdvertising* device = nullptr;
};

TEST_F(DeviceAdvertOfferTest, TheBattleStandsStillUnderTheAdvertAndTheShieldIsWholeAfterIt) {
  engine::GameObject& mover = Thing(tags::kGreenEnemy, {3, 5}, 0.4f, {1, -3});
  Hit();
  engine.Destroy(*enemy);
  TapAdvertButton();
  ASSERT_TRUE(device->IsShowing());
  const Vec2 ship = ShipAt(), moverAt = mover.Position().XY();
  const double time = engine.time.time;
  // A finger dragged over the advert never reaches the ship, not even when it stays down after it.
  TouchDown(ship + Vec2{0, -1});
  Frames(2);
  TouchMove(ship + Vec2{2, 3});
  for (int i = 0; i < 400 && device->IsShowing(); ++i) Frames(1);
  ASSERT_FALSE(device->IsShowing());
  EXPECT_EQ(ShipAt(), ship);
  EXPECT_EQ(mover.Position().XY(), moverAt);
  EXPECT_EQ(engine.time.time, time);
  EXPECT_EQ(PlayerStats.dailyWatchAdCountQuest02, 1);
  const double resumed = engine.time.time;
  Frames(30);
  EXPECT_EQ(ShipAt(), ship);
  TouchUp();
  Frames(1);
  TouchDown(ship + Vec2{0, -1});
  Frames(2);
  TouchMove(ship + Vec2{1, -1});
  Frames(10);
  EXPECT_NE(ShipAt(), ship) << "a new touch after the advert steers again";
  TouchUp();
  Seconds(5.5 - (engine.time.time - resumed));
  EXPECT_TRUE(PlayerStats.shieldDeploy) << "the shield's time runs from the end of the advert";
  EXPECT_NE(mover.Position().XY(), moverAt);
  Seconds(0.5);
  EXPECT_FALSE(PlayerStats.shieldDeploy);
}

}  // namespace
