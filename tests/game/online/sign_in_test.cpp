// Signing in to the game-services platform, the sign-in button and the score report, online and
// offline, with the platform faked.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/replay_services.h"
#include "engine/service_fakes.h"
#include "game/state/dev_options.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/game_alert_text.h"
#include "game/feedback/game_alerts.h"
#include "game/online/gpgs_authentication.h"
#include "game/online/leaderboard_report.h"
#include "game/level/level_test_support.h"
#include "game/scenes/scene_builders.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"

namespace {

using engine::NetworkReachability;

class SignInTest : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    game::Events().keepLines = true;
    game::Events().lines.clear();
    platform = engine.services.Own(std::make_unique<engine::FakeGameServices>());
    engine.services.gameServices = platform;
    network = engine.services.Own(std::make_unique<engine::FakeNetwork>());
    engine.services.network = network;
    engine.scenes().Register("Next", [](engine::Engine& e) { e.CreateObject("GPGSAuthentication").AddComponent<GPGSAuthentication>(); });
    game::BuildAlertBanner(engine, 0);
    LevelFinishTrueFalse.totalLevelPassCount = 4;
  }
  void TearDown() override {
    game::Events().keepLines = false;
    game::Events().lines.clear();
    LevelTest::TearDown();
  }
  void StartKeeper() {
    Object("GPGSAuthentication").AddComponent<GPGSAuthentication>();
    Frames(1);
  }
  std::string Alert() const { return GameAlertText::instance ? GameAlertText::instance->alertText->text : ""; }
  bool Logged(const std::string& s) const { return game::Events().lines.find(s) != std::string::npos; }

  engine::FakeGameServices* platform = nullptr;
  engine::FakeNetwork* network = nullptr;
};

TEST_F(SignInTest, KeeperSignsInOnlyWhileTheSettingIsOnAndOnline) {
  const struct {
    const char* what;
    bool setting;
    NetworkReachability net;
    bool accepted;
    int signIns;
    int reports;
    std::string_view alert;
  } cases[] = {
      {"on, local network", true, NetworkReachability::ReachableViaLocalAreaNetwork, true, 1, 1, ""},
      {"on, carrier data", true, NetworkReachability::ReachableViaCarrierDataNetwork, true, 1, 1, ""},
      {"on, refused", true, NetworkReachability::ReachableViaLocalAreaNetwork, false, 1, 0, ""},
      {"on, offline", true, NetworkReachability::NotReachable, true, 0, 0, alert_texts::kCheckInternet},
      {"off", false, NetworkReachability::ReachableViaLocalAreaNetwork, true, 0, 0, ""},
      {"off, offline", false, NetworkReachability::NotReachable, true, 0, 0, ""},
  };
  for (const auto& c : cases) {
    ResetProcessStatics();
    game::Events().lines.clear();
    game::BuildAlertBanner(engine, 0);
    *platform = {};
    LevelFinishTrueFalse.totalLevelPassCount = 4;
    PlayerStats.googlePlayOnOff = c.setting;
    network->state = c.net;
    platform->signInSucceeds = c.accepted;
    StartKeeper();
    EXPECT_EQ(platform->authenticateCalls, c.signIns) << c.what;
    ASSERT_EQ(platform->reports.size(), static_cast<std::size_t>(c.reports)) << c.what;
    if (c.reports) {
      EXPECT_EQ(platform->reports[0].first, 4) << c.what;
    }
    EXPECT_EQ(Logged("\"event\":\"signed_in\",\"user\":\"pilot\""), c.reports == 1) << c.what;
    EXPECT_EQ(Logged("\"event\":\"leaderboard_report\",\"score\":4"), c.reports == 1) << c.what;
    EXPECT_EQ(Alert(), c.alert) << c.what;
  }
}

// Every run wraps the services in the replay recorder; the event names the user the platform
// signed in, not the wrapper's idea of one.
TEST_F(SignInTest, TheSignInEventNamesThePlatformsUserThroughTheRecorder) {
  platform->user = "ann";
  PlayerStats.googlePlayOnOff = true;
  const engine::ServiceRecorder recorder(engine);
  StartKeeper();
  ASSERT_EQ(platform->authenticateCalls, 1);
  EXPECT_EQ(engine.services.gameServices->LocalUserId(), "ann");
  EXPECT_TRUE(Logged("\"event\":\"signed_in\",\"user\":\"ann\"")) << game::Events().lines;
}

TEST_F(SignInTest, OneKeeperPerRunAcrossSceneLoads) {
  StartKeeper();
  ASSERT_EQ(platform->authenticateCalls, 1);
  engine.LoadScene("Next");  // brings a second keeper, which goes at once
  Frames(2);
  EXPECT_EQ(platform->authenticateCalls, 1);
  int keepers = 0;
  for (engine::GameObject* o : engine.Objects()) keepers += o->GetComponent<GPGSAuthentication>() != nullptr;
  EXPECT_EQ(keepers, 1);
  EXPECT_TRUE(GPGSAuthentication::instance);
}

TEST_F(SignInTest, SignInButtonSaysWhyOrSignsIn) {
  const struct {
    const char* what;
    bool setting;
    NetworkReachability net;
    bool signedIn;
    std::string_view alert;
    int signIns;
  } cases[] = {
      {"offline", true, NetworkReachability::NotReachable, false, alert_texts::kCheckInternet, 0},
      {"already signed in", true, NetworkReachability::ReachableViaLocalAreaNetwork, true, alert_texts::kAlreadySignedIn, 0},
      {"signed out", true, NetworkReachability::ReachableViaLocalAreaNetwork, false, "", 1},
      {"signed out, setting off", false, NetworkReachability::ReachableViaLocalAreaNetwork, false, "", 0},
  };
  PlayerStats.googlePlayOnOff = false;
  StartKeeper();
  for (const auto& c : cases) {
    *platform = {};
    platform->signedIn = c.signedIn;
    PlayerStats.googlePlayOnOff = c.setting;
    network->state = c.net;
    GameAlertText::instance->alertText->text.clear();
    GameAlerts::instance->GPGSYouAlreadySignedIn();
    EXPECT_EQ(Alert(), c.alert) << c.what;
    EXPECT_EQ(platform->authenticateCalls, c.signIns) << c.what;
  }
}

TEST_F(SignInTest, ScoreIsReportedOnlyWhenSignedIn) {
  ReportLevelsPassed(engine);
  EXPECT_TRUE(platform->reports.empty());
  EXPECT_FALSE(Logged("leaderboard_report"));
  platform->signedIn = true;
  ReportLevelsPassed(engine);
  ASSERT_EQ(platform->reports.size(), 1u);
  EXPECT_EQ(platform->reports[0].first, 4);
  EXPECT_EQ(platform->reports[0].second, "leaderboard_levels_passed");
}

}  // namespace
