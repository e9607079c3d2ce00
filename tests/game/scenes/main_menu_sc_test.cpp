// The main menu's level-pass counter and sign-in indicator.

#include <gtest/gtest.h>

#include <memory>

#include "game/scenes/menu/main_menu_sc.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/save_manager.h"
#include "game/level/level_test_support.h"

namespace {

class MainMenuScTest : public leveltest::LevelTest {};

// A platform whose only state is whether the user is signed in.
class SignInState : public engine::IGameServices {
 public:
  void Initialize() override {}
  void SetDebugLog(bool) override {}
  void Activate() override {}
  void Authenticate(std::function<void(bool)> done) override { done(authenticated); }
  bool IsAuthenticated() const override { return authenticated; }
  std::string LocalUserId() const override { return {}; }
  void LoadScores(const std::string&, int, std::function<void(std::vector<engine::LeaderboardScore>)>) override {}
  void LoadUsers(const std::vector<std::string>&, std::function<void(std::vector<engine::UserProfile>)>) override {}
  void ReportScore(long long, const std::string&, std::function<void(bool)>) override {}
  void ShowLeaderboardUI() override {}
  bool authenticated = false;
};

TEST_F(MainMenuScTest, LevelPassCounterHoldsANewPlayerAtOne) {
  const struct {
    const char* what;
    int count;
    bool flag;
    int wantCount;
    bool wantFlag;
    bool save;
  } cases[] = {
      {"new game", 0, false, 1, true, true},
      {"first level passed", 2, true, 1, false, true},
      {"second level passed", 2, false, 2, false, false},
      {"two wins before the menu", 3, true, 3, true, false},
      {"placeholder held", 1, true, 1, true, false},
      {"zero with the flag set", 0, true, 0, true, false},
  };
  for (const auto& c : cases) {
    LevelFinishTrueFalse.totalLevelPassCount = c.count;
    LevelFinishTrueFalse.totalLevelPassCountNotZero = c.flag;
    SaveManager::saveAfterAction = false;
    MainMenuSc::CheckTotalLevelPassCont();
    EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, c.wantCount) << c.what;
    EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCountNotZero, c.wantFlag) << c.what;
    EXPECT_EQ(SaveManager::saveAfterAction, c.save) << c.what;
  }
}

TEST_F(MainMenuScTest, FirstMenuFrameSetsTheCountAndTheWinAfterItIsBroughtBack) {
  Object("Menu").AddComponent<MainMenuSc>();
  Frames(1);
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 1);
  LevelFinishTrueFalse.totalLevelPassCount += 1;  // a first win
  Frames(1);
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 1);
  EXPECT_FALSE(LevelFinishTrueFalse.totalLevelPassCountNotZero);
  LevelFinishTrueFalse.totalLevelPassCount += 1;  // the second
  Frames(1);
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 2);
}

TEST_F(MainMenuScTest, IndicatorFollowsTheSignInState) {
  auto& games = *engine.services.Own(std::make_unique<SignInState>());
  engine.services.gameServices = &games;
  auto& menu = Object("Menu").AddComponent<MainMenuSc>();
  engine::GameObject& online = Object("GPGSOnline");
  engine::GameObject& offline = Object("GPGSOffline");
  menu.GPGSOnline = online.GetHandle();
  menu.GPGSOffline = offline.GetHandle();
  Frames(1);
  EXPECT_FALSE(online.activeSelf());
  EXPECT_TRUE(offline.activeSelf());
  games.authenticated = true;
  Frames(1);
  EXPECT_TRUE(online.activeSelf());
  EXPECT_FALSE(offline.activeSelf());
}

}  // namespace
