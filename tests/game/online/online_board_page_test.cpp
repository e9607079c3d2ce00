// The menu with an online leaderboard: the name a first sign-in uses, the player's own place
// under the top three, what the banner says about a refused sign-in and about a win that did
// not count. With the local stand-in none of it shows.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/replay.h"
#include "engine/service_fakes.h"
#include "game/online/online_texts.h"
#include "game/online/win_submission.h"
#include "game/progression/menu_test_support.h"

namespace {

// Answers at once, as a board that has answered already.
class FakeOnlineBoard : public engine::FakeGameServices {
 public:
  bool TakesWins() const override { return true; }
  void SetPlayerName(const std::string& name) override { chosenName = name; }
  std::string SignInProblem() const override { return problem; }
  void LoadLocalPlace(std::function<void(std::optional<engine::BoardPlace>)> done) override { done(place); }
  void SubmitWin(std::string bytes, std::function<void(engine::WinAnswer)> done) override {
    submitted.push_back(std::move(bytes));
    done(answer);
  }
  std::string chosenName, problem;
  std::optional<engine::BoardPlace> place;
  engine::WinAnswer answer;
  std::vector<std::string> submitted;
};

class OnlineBoardPageTest : public menutest::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    engine.services.network = engine.services.Own(std::make_unique<engine::FakeNetwork>());
  }
  FakeOnlineBoard& Board() {
    auto* b = engine.services.Own(std::make_unique<FakeOnlineBoard>());
    engine.services.gameServices = b;
    return *b;
  }
  bool Logged(const std::string& fragment) const { return game::Events().lines.find(fragment) != std::string::npos; }
};

TEST_F(OnlineBoardPageTest, TheTypedNameSignsInAndARefusalIsSaid) {
  FakeOnlineBoard& board = Board();
  board.signInSucceeds = false;
  board.problem = "The name Ace is taken; choose another.";
  Open("LeaderboardButton");
  ASSERT_TRUE(Active("OnlineNameInput"));
  auto& field = Widget<engine::InputField>("OnlineNameInput");
  field.Append("Ace");
  Frames(1);
  EXPECT_EQ(board.chosenName, "Ace");
  Press("SignInButton");
  EXPECT_EQ(Alert(), board.problem);
  EXPECT_TRUE(Logged(R"("event":"sign_in_failed","reason":"The name Ace is taken; choose another.")"));

  board.signInSucceeds = true;
  Press("SignInButton");
  Frames(1);
  EXPECT_FALSE(Active("OnlineNameInput")) << "a signed-in player's name is settled";
}

TEST_F(OnlineBoardPageTest, ThePanelSaysWhereThePlayerStands) {
  struct Case {
    const char* what;
    std::optional<engine::BoardPlace> place;
    std::string text;
    const char* logged;
  };
  const Case cases[] = {
      {"on the board", engine::BoardPlace{"7", "Ace", 3, 4, 12}, "Your rank: 4 of 12 (3 levels passed)",
       R"("event":"online_rank","rank":4,"players":12,"levels_passed":3)"},
      {"no level yet", engine::BoardPlace{"7", "Ace", 0, 0, 12}, std::string(online_texts::kPassALevel),
       R"("event":"online_rank","rank":null,"players":12)"},
      {"board unreachable", std::nullopt, std::string(online_texts::kPlaceUnknown),
       R"("event":"online_rank","rank":null})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    game::Events().lines.clear();
    FakeOnlineBoard& board = Board();
    board.signedIn = true;
    board.place = c.place;
    Open("LeaderboardButton");
    Press("LeaderboardTop3Button");
    Frames(1);
    EXPECT_EQ(Text("OnlinePlaceText"), c.text);
    EXPECT_TRUE(Logged(c.logged)) << game::Events().lines;
  }
}

TEST_F(OnlineBoardPageTest, TheLocalStandInShowsNoOnlinePieces) {
  engine::FakeGameServices& local = *engine.services.Own(std::make_unique<engine::FakeGameServices>());
  engine.services.gameServices = &local;
  local.signedIn = true;
  Open("LeaderboardButton");
  EXPECT_FALSE(Active("OnlineNameInput"));
  Press("LeaderboardTop3Button");
  Frames(1);
  EXPECT_EQ(Text("OnlinePlaceText"), "");
  game::SendFirstWin(engine, engine::Replay{});
  EXPECT_FALSE(Logged("online_submit"));
}

TEST_F(OnlineBoardPageTest, AWinThatDidNotCountIsSaidOnTheBanner) {
  using Result = engine::WinAnswer::Result;
  struct Case {
    engine::WinAnswer answer;
    std::string alert;
    const char* logged;
  };
  auto answer = [](Result r, int status, std::string message, long long levels) {
    engine::WinAnswer a;
    a.result = r;
    a.status = status;
    a.message = std::move(message);
    a.levelsPassed = levels;
    return a;
  };
  const std::vector<Case> cases{
      {answer(Result::Accepted, 201, "", 4), "", R"("result":"accepted","status":201,"levels_passed":4)"},
      {answer(Result::Refused, 422, "Not counted: it ends without a first win of slot 2.", 0),
       "Not counted: it ends without a first win of slot 2.", R"("result":"refused","status":422)"},
      {answer(Result::Offline, 0, "The online leaderboard cannot be reached.", 0), std::string(online_texts::kWinNotSent),
       R"("result":"offline","status":0)"},
      {answer(Result::SignedOut, 0, "Sign in first.", 0), "", R"("result":"signed_out")"},
  };
  FakeOnlineBoard& board = Board();
  engine::Replay take;
  take.gameVersion = "test";
  take.scene = "Scenes/Game";
  take.random = {1, 1, 1, 1};
  take.result = "won";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    GameAlertText::instance->alertText->text.clear();
    game::Events().lines.clear();
    board.answer = c.answer;
    game::SendFirstWin(engine, take);
    EXPECT_EQ(Alert(), c.alert);
    EXPECT_TRUE(Logged(c.logged)) << game::Events().lines;
  }
  ASSERT_EQ(board.submitted.size(), cases.size());
  engine::Replay sent;
  std::string why;
  EXPECT_TRUE(engine::DecodeReplay(board.submitted[0], sent, why)) << why;
  EXPECT_EQ(sent.gameVersion, "test");
}

}  // namespace
