// The menu's leaderboard page: its buttons signed in, signed out and offline, and the top-three
// panel filled from the platform.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/service_fakes.h"
#include "game/feedback/alert_texts.h"
#include "game/progression/menu_test_support.h"
#include "platform/local_game_services.h"

namespace {

using engine::NetworkReachability;

class LeaderboardPageTest : public menutest::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    network = engine.services.Own(std::make_unique<engine::FakeNetwork>());
    engine.services.network = network;
  }
  engine::FakeGameServices& Fake() {
    auto* fake = engine.services.Own(std::make_unique<engine::FakeGameServices>());
    engine.services.gameServices = fake;
    return *fake;
  }
  engine::FakeNetwork* network = nullptr;
};

TEST_F(LeaderboardPageTest, ButtonsOpenSignedInAndRefuseOtherwise) {
  const struct {
    const char* what;
    bool signedIn;
    NetworkReachability net;
    std::string_view alert;
    const char* sound;  // the clip played, or none
  } cases[] = {
      {"signed in", true, NetworkReachability::ReachableViaLocalAreaNetwork, "", "ButtonSound"},
      {"signed out", false, NetworkReachability::ReachableViaCarrierDataNetwork, alert_texts::kSignInForLeaderboard,
       "Denied"},
      {"offline", false, NetworkReachability::NotReachable, alert_texts::kCheckInternet, nullptr},
  };
  Open("LeaderboardButton");
  for (const auto& c : cases) {
    engine::FakeGameServices& platform = Fake();
    platform.signedIn = c.signedIn;
    network->state = c.net;
    for (const char* button : {"LeaderboardTop3Button", "FullLeaderboardButton"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + button);
      audio->plays.clear();
      GameAlertText::instance->alertText->text.clear();
      Press(button);
      const bool top3 = std::string(button) == "LeaderboardTop3Button";
      EXPECT_EQ(Active("LeaderBoardTop3"), c.signedIn && top3);
      EXPECT_EQ(Active("LeaderboardTop3Background"), c.signedIn && top3);
      EXPECT_EQ(platform.screensShown, c.signedIn && !top3 ? 1 : 0);
      EXPECT_EQ(Alert(), c.alert);
      EXPECT_EQ(Played("Denied"), c.sound && std::string(c.sound) == "Denied");
      EXPECT_EQ(Played("ButtonSound"), c.sound && std::string(c.sound) == "ButtonSound");
      // A tap beside the panel closes it.
      if (Active("LeaderboardTop3Background")) Press("LeaderboardTop3Background");
      EXPECT_FALSE(Active("LeaderBoardTop3"));
    }
  }
}

// Four pilots on the board in a prepared file, and one on another board; names differ from ids.
TEST_F(LeaderboardPageTest, TopThreeComeFromTheBoardFileInOrderWithTheirNames) {
  {
    std::ofstream file(dataDir + "/leaderboard.txt");
    file << "BubbleSiegeLeaderboard 1\n"
         << "leaderboard_levels_passed\tu1\t7\tDora\n"
         << "leaderboard_levels_passed\tu2\t12\tAda\n"
         << "leaderboard_levels_passed\tu3\t3\tEve\n"
         << "leaderboard_levels_passed\tu4\t9\tBo\n"
         << "other_board\tu5\t99\tMax\n";
  }
  network->state = NetworkReachability::ReachableViaLocalAreaNetwork;
  auto* platform = engine.services.Own(std::make_unique<platform::LocalGameServices>(engine, dataDir, platform::GameServicesSettings{}, "u3"));
  engine.services.gameServices = platform;
  Open("LeaderboardButton");
  Press("SignInButton");
  ASSERT_TRUE(platform->IsAuthenticated());
  Press("LeaderboardTop3Button");
  Frames(1);
  EXPECT_EQ(Text("top1Player"), "Ada/12");
  EXPECT_EQ(Text("top2Player"), "Bo/9");
  EXPECT_EQ(Text("top3Player"), "Dora/7");
}

TEST_F(LeaderboardPageTest, RowsWithoutAScoreOrAProfileKeepTheirText) {
  const struct {
    const char* what;
    std::vector<engine::LeaderboardScore> scores;
    std::vector<engine::UserProfile> profiles;
    std::array<const char*, 3> rows;
  } cases[] = {
      {"one score", {{"a", 5, 1}}, {{"a", "Ann"}}, {"Ann/5", "---", "---"}},
      {"second profile missing", {{"a", 5, 1}, {"b", 4, 2}, {"c", 3, 3}}, {{"a", "Ann"}, {"c", "Cy"}}, {"Ann/5", "---", "---"}},
      {"empty board", {}, {}, {"---", "---", "---"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    engine::FakeGameServices& platform = Fake();
    platform.signedIn = true;
    platform.scores = c.scores;
    platform.profiles = c.profiles;
    Open("LeaderboardButton");
    Press("LeaderboardTop3Button");
    Frames(1);
    EXPECT_EQ(Text("top1Player"), c.rows[0]);
    EXPECT_EQ(Text("top2Player"), c.rows[1]);
    EXPECT_EQ(Text("top3Player"), c.rows[2]);
  }
}

TEST_F(LeaderboardPageTest, ASecondMenuLoadDoesNotSignInAgain) {
  engine::FakeGameServices& platform = Fake();
  network->state = NetworkReachability::ReachableViaLocalAreaNetwork;
  engine.LoadScene("Scenes/Main");
  Frames(2);
  // The keeper of the first load, offline then, already tried.
  EXPECT_EQ(platform.authenticateCalls, 0);
}

}  // namespace
