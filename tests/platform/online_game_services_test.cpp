// The game services on the online leaderboard, against a scripted server: sign-in registers
// once and keeps its token in a file of its own; answers map to what the game shows.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/board_protocol.h"
#include "platform/file_io.h"
#include "platform/online_game_services.h"

namespace {

using platform::HttpRequest;
using platform::HttpResponse;

const std::string kSecret(64, 'a');
const std::string kToken = "7." + kSecret;
const std::string kServer = "http://board.test:8080";

class ScriptedServer : public platform::HttpTransport {
 public:
  std::vector<HttpRequest> sent;
  std::function<HttpResponse(const HttpRequest&)> answer = [](const HttpRequest&) { return HttpResponse{}; };
  void Send(HttpRequest r, std::function<void(HttpResponse)> done) override {
    sent.push_back(r);
    pending_.push_back({answer(r), std::move(done)});
  }
  void Poll(bool) override {
    auto ready = std::move(pending_);
    pending_.clear();
    for (auto& [response, done] : ready) done(response);
  }

 private:
  std::deque<std::pair<HttpResponse, std::function<void(HttpResponse)>>> pending_;
};

class OnlineServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-online-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // A fresh device session: new services over the same data folder.
  platform::OnlineGameServices& Open(const std::string& server = kServer) {
    auto t = std::make_unique<ScriptedServer>();
    transport = t.get();
    services = std::make_unique<platform::OnlineGameServices>(engine, server, dir, std::move(t));
    services->Initialize();
    return *services;
  }
  bool SignIn() {
    bool result = false;
    services->Authenticate([&](bool ok) { result = ok; });
    services->Tick();
    return result;
  }
  static HttpResponse Registered(const HttpRequest&) {
    return {201, R"({"id":7,"name":"Ace","token":")" + kToken + R"("})", {}};
  }
  std::string CredentialsPath() const { return dir + "/" + platform::OnlineCredentialsFile::kFileName; }

  engine::Engine engine{1};
  std::string dir;
  ScriptedServer* transport = nullptr;
  std::unique_ptr<platform::OnlineGameServices> services;
};

TEST_F(OnlineServicesTest, RegistersOnceAndKeepsTheTokenForItsOwnerOnly) {
  Open();
  EXPECT_FALSE(SignIn()) << "no name chosen yet";
  EXPECT_TRUE(transport->sent.empty());
  EXPECT_TRUE(services->SignInProblem().empty());

  services->SetPlayerName("Ace");
  transport->answer = Registered;
  ASSERT_TRUE(SignIn());
  ASSERT_EQ(transport->sent.size(), 1u);
  EXPECT_EQ(transport->sent[0].url, kServer + "/v1/players");
  EXPECT_EQ(transport->sent[0].body, R"({"name":"Ace"})");
  EXPECT_EQ(services->LocalUserId(), "7");
  struct stat st {};
  ASSERT_EQ(::stat(CredentialsPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The next run asks the board who the kept token is, and registers nobody.
  Open();
  transport->answer = [](const HttpRequest& r) {
    return r.url.ends_with("/v1/me") ? HttpResponse{200, R"({"id":7,"name":"Ace","levels_passed":2})", {}}
                                     : HttpResponse{500, {}, {}};
  };
  ASSERT_TRUE(SignIn());
  ASSERT_EQ(transport->sent.size(), 1u);
  EXPECT_EQ(transport->sent[0].bearer, kToken);

  // Another board knows nothing of this player.
  Open("http://other.test");
  services->SetPlayerName("Ace");
  transport->answer = Registered;
  SignIn();
  EXPECT_TRUE(transport->sent.at(0).url.ends_with("/v1/players"));
  EXPECT_TRUE(transport->sent.at(0).bearer.empty());
}

TEST_F(OnlineServicesTest, AFailedSignInSaysWhy) {
  struct Case {
    const char* name;
    std::string playerName;
    HttpResponse answer;
    const char* problem;
    std::size_t requests;
  };
  const Case cases[] = {
      {"name taken", "Ace", {409, R"({"error":"The name Ace is taken; choose another."})", {}}, "taken", 1},
      {"board unreachable", "Ace", {0, {}, "Connection refused"}, "cannot be reached", 1},
      {"board answers nonsense", "Ace", {502, "<html>", {}}, "answered 502", 1},
      {"name too short", "Al", {}, "3 to 16", 0},
      {"name with a stray character", "Ace!", {}, "only letters", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    services->SetPlayerName(c.playerName);
    transport->answer = [&](const HttpRequest&) { return c.answer; };
    EXPECT_FALSE(SignIn());
    EXPECT_NE(services->SignInProblem().find(c.problem), std::string::npos) << services->SignInProblem();
    EXPECT_EQ(transport->sent.size(), c.requests);
    EXPECT_FALSE(std::filesystem::exists(CredentialsPath()));
  }
}

TEST_F(OnlineServicesTest, ATokenTheBoardForgotIsSetAsideSoTheNextSignInRegisters) {
  Open();
  services->SetPlayerName("Ace");
  transport->answer = Registered;
  ASSERT_TRUE(SignIn());
  Open();
  transport->answer = [](const HttpRequest&) { return HttpResponse{401, R"({"error":"unknown token"})", {}}; };
  EXPECT_FALSE(SignIn());
  EXPECT_FALSE(std::filesystem::exists(CredentialsPath()));
  services->SetPlayerName("Ace");
  transport->answer = Registered;
  EXPECT_TRUE(SignIn());
  EXPECT_TRUE(transport->sent.back().url.ends_with("/v1/players"));
}

TEST_F(OnlineServicesTest, AWinsAnswerTellsWhetherItCounted) {
  using Result = engine::WinAnswer::Result;
  struct Case {
    HttpResponse answer;
    Result result;
    long long levels;
    const char* message;
  };
  const Case cases[] = {
      {{201, R"({"levels_passed":3,"slot":3,"cycle":0})", {}}, Result::Accepted, 3, ""},
      {{200, R"({"levels_passed":3,"already":true})", {}}, Result::Accepted, 3, ""},
      {{422, R"({"error":"Not counted: it ends without a first win of slot 1."})", {}}, Result::Refused, 0, "first win"},
      {{409, R"({"error":"Not counted: counted already."})", {}}, Result::Refused, 0, "counted already"},
      {{429, R"({"error":"Too many requests"})", {}}, Result::Refused, 0, "Too many"},
      {{503, R"({"error":"busy"})", {}}, Result::Offline, 0, "busy"},
      {{0, {}, "timed out"}, Result::Offline, 0, "cannot be reached"},
  };
  Open();
  std::optional<engine::WinAnswer> answer;
  services->SubmitWin("replay", [&](engine::WinAnswer a) { answer = a; });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->result, Result::SignedOut);
  EXPECT_TRUE(transport->sent.empty());

  services->SetPlayerName("Ace");
  transport->answer = Registered;
  ASSERT_TRUE(SignIn());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.status);
    transport->sent.clear();
    transport->answer = [&](const HttpRequest&) { return c.answer; };
    answer.reset();
    services->SubmitWin("BSREPLAY...", [&](engine::WinAnswer a) { answer = a; });
    services->Tick();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, c.result);
    EXPECT_EQ(answer->levelsPassed, c.levels);
    EXPECT_NE(answer->message.find(c.message), std::string::npos) << answer->message;
    ASSERT_EQ(transport->sent.size(), 1u);
    EXPECT_EQ(transport->sent[0].body, "BSREPLAY...");
    EXPECT_EQ(transport->sent[0].bearer, kToken);
  }
}

TEST_F(OnlineServicesTest, TheTopThreeAndThePlayersPlaceComeFromTheBoard) {
  Open();
  services->SetPlayerName("Ace");
  transport->answer = Registered;
  ASSERT_TRUE(SignIn());
  transport->answer = [](const HttpRequest& r) {
    if (r.url.ends_with("/v1/top?n=3"))
      return HttpResponse{200,
                          R"({"players":[{"id":4,"name":"Zed","levels_passed":9,"rank":1},)"
                          R"({"id":7,"name":"Ace","levels_passed":5,"rank":2}]})",
                          {}};
    if (r.url.ends_with("/v1/players/7/rank?around=0"))
      return HttpResponse{200, R"({"id":7,"name":"Ace","levels_passed":5,"rank":2,"players":40})", {}};
    return HttpResponse{404, {}, {}};
  };
  std::vector<engine::LeaderboardScore> scores;
  std::vector<engine::UserProfile> names;
  services->LoadScores("board", 3, [&](std::vector<engine::LeaderboardScore> s) {
    scores = s;
    services->LoadUsers({"7", "4"}, [&](std::vector<engine::UserProfile> p) { names = p; });
  });
  std::optional<engine::BoardPlace> place;
  services->LoadLocalPlace([&](std::optional<engine::BoardPlace> p) { place = p; });
  services->Tick();
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].userId, "4");
  EXPECT_EQ(scores[0].value, 9);
  EXPECT_EQ(scores[1].rank, 2);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].userName, "Ace");
  ASSERT_TRUE(place);
  EXPECT_EQ(place->rank, 2);
  EXPECT_EQ(place->players, 40);
  EXPECT_EQ(place->value, 5);

  // A number the game reports is never sent: the board counts what it checked.
  transport->sent.clear();
  bool reported = true;
  services->ReportScore(99, "board", [&](bool ok) { reported = ok; });
  EXPECT_FALSE(reported);
  EXPECT_TRUE(transport->sent.empty());
}

TEST(BoardProtocol, APlayersNameFollowsOneRule) {
  struct Case {
    const char* name;
    bool ok;
  };
  for (const Case c : {Case{"Ace", true}, Case{"Pilot One_2-b", true}, Case{"ABCDEFGHIJKLMNOP", true},
                       Case{"Al", false}, Case{"ABCDEFGHIJKLMNOPQ", false}, Case{" Ace", false}, Case{"Ace ", false},
                       Case{"Ac\xc3\xa9", false}, Case{"Ace\n", false}, Case{"a;b", false}}) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_EQ(board::ValidPlayerName(c.name, why), c.ok);
    EXPECT_EQ(why.empty(), c.ok);
  }
  std::string id, secret;
  EXPECT_TRUE(board::SplitToken(kToken, id, secret));
  EXPECT_EQ(id, "7");
  for (const std::string& bad : {std::string("7") + kSecret, "x." + kSecret, "7." + kSecret.substr(1), "7." + std::string(64, 'G')})
    EXPECT_FALSE(board::SplitToken(bad, id, secret)) << bad;
}

}  // namespace
