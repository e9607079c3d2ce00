#include "platform/local_advertising.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/scripted_input.h"
#include "engine/sequence.h"
#include "engine/service_fakes.h"
#include "engine/ui/widgets.h"

namespace {

using platform::LocalAdvertising;
using engine::NetworkReachability;
using engine::ShowResult;
using Events = std::vector<std::string>;

constexpr const char* kPlacement = "rewardedVideo";

class RecordingListener : public engine::IAdvertisingListener {
 public:
  void OnAdsReady(const std::string& p) override { events.push_back("ready:" + p); }
  void OnAdsDidStart(const std::string& p) override { events.push_back("start:" + p); }
  // The message is dropped, so tests depend on an error being reported and not on its wording.
  void OnAdsDidError(const std::string&) override { events.push_back("error"); }
  void OnAdsDidFinish(const std::string& p, ShowResult r) override {
    events.push_back("finish:" + p + ":" + (r == ShowResult::Finished ? "finished" : r == ShowResult::Skipped ? "skipped" : "failed"));
  }
  Events events;
};

class AdvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    network = e.services.Own(std::make_unique<engine::FakeNetwork>());
    e.services.network = network;
    ads = e.services.Own(std::make_unique<LocalAdvertising>(e));
    e.services.advertising = ads;
    ads->AddListener(&listener);
  }
  void RunSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number doesn't lose
    // one: 1.1 seconds are 66 frames.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) e.Frame(1.0 / 60);
  }
  // A tap at a canvas point: finger down one frame, up the next.
  void Tap(engine::Vec2 canvas) {
    // Canvas points count from the centre of a 1080 by 1920 screen and touches from its corner, so
    // (430, 860) becomes (970, 1820).
    const engine::Vec2 screen{canvas.x + 540, canvas.y + 960};
    e.input.touches = {{0, screen, engine::TouchPhase::Began}};
    e.Frame(1.0 / 60);
    e.input.touches = {{0, screen, engine::TouchPhase::Ended}};
    e.Frame(1.0 / 60);
    e.input.touches.clear();
  }
  void LoadAdvert() {
    ads->Initialize("game-id", true);
    RunSeconds(1.1);
    ASSERT_TRUE(ads->IsReady(kPlacement));
    // Drops the "ready" entry, so a test sees only what its own Show call causes.
    listener.events.clear();
  }

  engine::Engine e;
  engine::FakeNetwork* network = nullptr;
  LocalAdvertising* ads = nullptr;
  RecordingListener listener;
};

TEST_F(AdvertTest, BecomesReadyAfterItsLoadTimeAndAnnouncesItOnce) {
  ads->Initialize("game-id", true);
  EXPECT_FALSE(ads->IsReady(kPlacement));
  RunSeconds(0.8);
  EXPECT_FALSE(ads->IsReady(kPlacement));
  // That makes 1.1 seconds, so the load ends somewhere between 0.8 and 1.1.
  RunSeconds(0.3);
  EXPECT_TRUE(ads->IsReady(kPlacement));
  EXPECT_FALSE(ads->IsReady("otherPlacement"));
  RunSeconds(1);
  EXPECT_EQ(listener.events, (Events{"ready:rewardedVideo"}));
}

TEST_F(AdvertTest, WatchedToTheEndFinishesAfterFiveRealSecondsWhileTheGameIsFrozen) {
  LoadAdvert();
  // A time scale of 0 stops scaled waits, so the countdown has to run on real time.
  e.time.timeScale = 0;
  ads->Show(kPlacement);
  EXPECT_EQ(listener.events, (Events{"start:rewardedVideo"}));
  EXPECT_TRUE(ads->IsShowing());
  EXPECT_FALSE(ads->IsReady(kPlacement));
  RunSeconds(1);
  ASSERT_NE(e.Find("AdvertOverlay"), nullptr);
  EXPECT_EQ(e.Find("AdvertCountdown")->GetComponent<engine::Label>()->text, "4");
  // The total is now 4.9 seconds, just short of the end; the 0.2 below carries it past five.
  RunSeconds(3.9);
  EXPECT_EQ(listener.events.size(), 1u);
  RunSeconds(0.2);
  EXPECT_EQ(listener.events, (Events{"start:rewardedVideo", "finish:rewardedVideo:finished"}));
  e.Frame(1.0 / 60);
  EXPECT_EQ(e.Find("AdvertOverlay"), nullptr);
  // The next advert loads afresh.
  EXPECT_FALSE(ads->IsReady(kPlacement));
  RunSeconds(1.1);
  EXPECT_TRUE(ads->IsReady(kPlacement));
}

TEST_F(AdvertTest, ClosingEarlyReportsSkippedAndTapsNeverReachTheSceneBelow) {
  engine::GameObject& below = e.CreateObject("GameButton");
  auto& gameButton = below.AddComponent<engine::Button>();
  // Covers the whole screen, so a tap let through at any point, the close button's included, would
  // be counted.
  gameButton.size = {1080, 1920};
  int gameClicks = 0;
  gameButton.AddListener([&] { ++gameClicks; });
  LoadAdvert();
  ads->Show(kPlacement);
  Tap({0, 0});
  EXPECT_EQ(gameClicks, 0);
  EXPECT_TRUE(ads->IsShowing());
  Tap({430, 860});  // the close button in the top right corner
  EXPECT_EQ(listener.events, (Events{"start:rewardedVideo", "finish:rewardedVideo:skipped"}));
  EXPECT_FALSE(e.Suspended());
  EXPECT_EQ(gameClicks, 0);
  e.Frame(1.0 / 60);
  EXPECT_EQ(e.Find("AdvertOverlay"), nullptr);
  // The same tap counts once the advert is gone, which shows that the earlier zeros came from the
  // advert and not from a dead button.
  Tap({0, 0});
  EXPECT_EQ(gameClicks, 1);
}

// What the game does each frame: a mover, a per-frame counter, and two timed sequences.
class GameClock : public engine::Behaviour {
 public:
  void Start() override {
    StartSequence(Mark(&scaledAt, false));
    StartSequence(Mark(&realAt, true));
  }
  void FixedUpdate() override { ++steps; }
  void Update() override { ++updates; }
  // Waits one second on the chosen clock, then stores the moment through the pointer. Both kinds
  // store unscaled time so that they can be compared, and -1 means the wait is still running.
  engine::Sequence Mark(double* at, bool real) {
    if (real) {
      co_await engine::WaitRealtime(1);
    } else {
      co_await engine::Wait(1);
    }
    *at = engine().time.unscaledTime;
  }
  int steps = 0, updates = 0;
  double scaledAt = -1, realAt = -1;
};

TEST_F(AdvertTest, TheGameIsSuspendedWhileTheAdvertIsUpAndGoesOnWhereItStood) {
  engine::GameObject& o = e.CreateObject("Game");
  o.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.5f, 0.5f});
  o.AddComponent<engine::Rigidbody>().SetVelocity({0, -1});
  auto& game = o.AddComponent<GameClock>();
  int hookCalls = 0;
  e.onInput = [&](engine::Engine&) { ++hookCalls; };
  ads->availability = LocalAdvertising::Availability::AlwaysReady;
  RunSeconds(0.5);
  ads->Show(kPlacement);
  e.Frame(1.0 / 60);  // the frame that asked for the advert ends as usual
  // Taken after the frame that called for the advert, because that frame still moves the game on.
  const double time = e.time.time, real = e.time.unscaledTime;
  const float y = o.Position().y;
  const int steps = game.steps, updates = game.updates, hooks = hookCalls;

  RunSeconds(4);
  EXPECT_TRUE(ads->IsShowing());
  EXPECT_EQ(e.Find("AdvertCountdown")->GetComponent<engine::Label>()->text, "1") << "the advert's own clock runs";
  EXPECT_EQ(e.time.time, time);
  EXPECT_EQ(e.time.unscaledTime, real);
  EXPECT_EQ(o.Position().y, y);
  EXPECT_EQ(game.steps, steps);
  EXPECT_EQ(game.updates, updates);
  EXPECT_EQ(hookCalls, hooks) << "no scripted input reaches the game";
  EXPECT_EQ(game.scaledAt, -1);
  EXPECT_EQ(game.realAt, -1);

  // About a second of the advert is left; the limit of 120 frames keeps a stuck advert from
  // hanging the test.
  for (int i = 0; i < 120 && ads->IsShowing(); ++i) e.Frame(1.0 / 60);
  ASSERT_FALSE(ads->IsShowing());
  EXPECT_FALSE(e.Suspended());
  // Half a second of both waits was left when the advert came; it is still left after it.
  RunSeconds(0.45);
  EXPECT_EQ(game.scaledAt, -1);
  EXPECT_EQ(game.realAt, -1);
  RunSeconds(0.1);
  // Both read about 1.0 because unscaled time stood still as well. Had it run on during the
  // advert, they would read about 6.
  EXPECT_NEAR(game.scaledAt, 1.0, 0.02);
  EXPECT_NEAR(game.realAt, 1.0, 0.02);
  EXPECT_GT(game.updates, updates);
  EXPECT_LT(o.Position().y, y);
}

TEST_F(AdvertTest, AScriptedPressClosesTheAdvertWhileThePilotWaits) {
  int pilotFrames = 0;
  e.onInput = [&](engine::Engine&) { ++pilotFrames; };
  ads->availability = LocalAdvertising::Availability::AlwaysReady;
  ads->Show(kPlacement);
  engine::ScriptedInput script({{"AdvertClose", e.time.frameCount + 30, false, ""}});
  // The pilot's hook was set first and must still get its frames after the advert, so installing
  // the script may not simply replace it.
  script.Install(e);
  RunSeconds(1);
  // Stops the test here if the finish never came, since the next line reads the second entry.
  ASSERT_GE(listener.events.size(), 2u);
  EXPECT_EQ(listener.events[1], "finish:rewardedVideo:skipped");
  EXPECT_FALSE(e.Suspended());
  // The finger goes down on frame 30 and lifts on 31; the pilot plays the 29 frames after.
  EXPECT_EQ(pilotFrames, 60 - 31);
}

TEST_F(AdvertTest, OfflineItNeverBecomesReadyAndShowFails) {
  network->state = NetworkReachability::NotReachable;
  ads->Initialize("game-id", true);
  RunSeconds(3);
  EXPECT_FALSE(ads->IsReady(kPlacement));
  ads->Show(kPlacement);
  // A Show with nothing to play still ends in a finish call, so a game waiting for the outcome is
  // not left hanging. No start is reported.
  EXPECT_EQ(listener.events, (Events{"error", "finish:rewardedVideo:failed"}));
  EXPECT_EQ(e.Find("AdvertOverlay"), nullptr);
  // Back online, the load still takes its time.
  network->state = NetworkReachability::ReachableViaCarrierDataNetwork;
  // Half a second is not enough although Initialize was more than three seconds ago: time spent
  // offline doesn't count towards the load.
  RunSeconds(0.5);
  EXPECT_FALSE(ads->IsReady(kPlacement));
  RunSeconds(0.6);
  EXPECT_TRUE(ads->IsReady(kPlacement));
  // A loaded advert is unavailable while the network is gone.
  network->state = NetworkReachability::NotReachable;
  EXPECT_FALSE(ads->IsReady(kPlacement));
}

TEST_F(AdvertTest, ForcedAvailabilityOverridesNetworkAndLoading) {
  network->state = NetworkReachability::NotReachable;
  // Initialize has not been called and the network is down, so this setting alone makes the advert
  // ready.
  ads->availability = LocalAdvertising::Availability::AlwaysReady;
  EXPECT_TRUE(ads->IsReady(kPlacement));
  ads->Show(kPlacement);
  RunSeconds(5.1);
  // Ready again at once after the advert.
  EXPECT_EQ(listener.events,
            (Events{"start:rewardedVideo", "finish:rewardedVideo:finished", "ready:rewardedVideo"}));

  listener.events.clear();
  network->state = NetworkReachability::ReachableViaLocalAreaNetwork;
  ads->availability = LocalAdvertising::Availability::NeverReady;
  ads->Initialize("game-id", false);
  // Well beyond the load time with the network up, so only the forced setting can keep the advert
  // from being ready.
  RunSeconds(2);
  EXPECT_FALSE(ads->IsReady(kPlacement));
  ads->Show(kPlacement);
  EXPECT_EQ(listener.events, (Events{"error", "finish:rewardedVideo:failed"}));
}

TEST_F(AdvertTest, ListenersThatLeaveDuringACallbackAreNotCalledAgain) {
  struct Leaver : engine::IAdvertisingListener {
    LocalAdvertising* ads;
    RecordingListener* other;
    void OnAdsDidFinish(const std::string&, ShowResult) override { ads->RemoveListener(other); }
  } leaver;
  leaver.ads = ads;
  leaver.other = &listener;
  // Taken out and added again behind the leaver, so that the leaver's finish callback runs first
  // and removes this listener before its turn. It must have the start but not the finish.
  ads->RemoveListener(&listener);
  ads->AddListener(&leaver);
  ads->AddListener(&listener);
  ads->availability = LocalAdvertising::Availability::AlwaysReady;
  ads->Show(kPlacement);
  RunSeconds(5.1);
  EXPECT_EQ(listener.events, (Events{"start:rewardedVideo"}));
}

}  // namespace
