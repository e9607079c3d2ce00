// The game against the real online leaderboard: bubble-siege-server on a throwaway PostgreSQL,
// the real game headless. A pilot's win is checked and ranked; every way to claim what was not
// won is refused with its status and changes nothing; two clients at once both count.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/replay.h"
#include "platform/board_protocol.h"

namespace {

using Json = nlohmann::json;
using boardtest::Board;

// The events of a run named `event`, in order.
std::vector<Json> EventsNamed(const std::string& lines, const std::string& event) {
  std::vector<Json> out;
  std::size_t at = 0;
  while (at < lines.size()) {
    const std::size_t end = lines.find('\n', at);
    const Json j = Json::parse(lines.substr(at, end - at), nullptr, false);
    if (j.is_object() && j.value("event", "") == event) out.push_back(j);
    at = end == std::string::npos ? lines.size() : end + 1;
  }
  return out;
}

struct Player {
  long long id = 0;
  std::string token;
};

Player Register(const std::string& name) {
  httplib::Client c = Board::Get().Server().Client();
  const auto r = c.Post("/v1/players", Json{{"name", name}}.dump(), "application/json");
  if (!r || r->status != 201) {
    ADD_FAILURE() << "registering " << name << ": " << (r ? r->body : "no answer");
    return {};
  }
  const Json j = Json::parse(r->body);
  return {j.at("id").get<long long>(), j.at("token").get<std::string>()};
}

// The status of a submitted body, and the board's words.
std::pair<int, std::string> Submit(const std::string& body, const std::string& token) {
  httplib::Client c = Board::Get().Server().Client();
  httplib::Headers headers;
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  const auto r = c.Post("/v1/wins", headers, body, "application/octet-stream");
  return r ? std::pair{r->status, r->body} : std::pair{0, std::string("no answer")};
}

Json Get(const std::string& path) {
  httplib::Client c = Board::Get().Server().Client();
  const auto r = c.Get(path);
  if (!r || r->status != 200) {
    ADD_FAILURE() << path << ": " << (r ? std::to_string(r->status) + " " + r->body : "no answer");
    return {};
  }
  return Json::parse(r->body);
}

// Everything the board shows: every player with count and rank.
Json Board100() { return Get("/v1/top?n=100"); }

std::string Folder(const std::string& name) { return Board::Get().Folder() + "/" + name; }

std::string Edited(const std::string& bytes, const std::function<void(engine::Replay&)>& edit) {
  engine::Replay r;
  std::string why;
  EXPECT_TRUE(engine::DecodeReplay(bytes, r, why)) << why;
  edit(r);
  return engine::EncodeReplay(r);
}
void SetStart(engine::Replay& r, const std::string& name, const std::string& value) {
  for (auto& [n, v] : r.startState)
    if (n == name) v = value;
}

const std::vector<std::string> kPilot = {"--autoplay", "--frames", "6500"};

std::vector<std::string> Online(const std::string& name, int seed) {
  std::vector<std::string> args = boardtest::SignInAndPlaySlot1(name);
  args.insert(args.end(), kPilot.begin(), kPilot.end());
  args.insert(args.end(), {"--seed", std::to_string(seed), "--server", Board::Get().Server().Url()});
  return args;
}

// The first test's pilot, whose later runs and replay other tests use.
const char* kPilotName = "Pilot A";

TEST(OnlineBoard, APilotsWinIsCheckedAndRanked) {
  const std::string data = Folder("pilot");
  const boardtest::GameRun run = boardtest::RunGame(data, Online(kPilotName, 3));
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_EQ(EventsNamed(run.events, "signed_in").size(), 1u) << run.output;
  const std::vector<Json> submitted = EventsNamed(run.events, "online_submit");
  ASSERT_EQ(submitted.size(), 1u) << run.events;
  EXPECT_EQ(submitted[0]["result"], "accepted") << submitted[0];
  EXPECT_EQ(submitted[0]["levels_passed"], 1);
  ASSERT_EQ(EventsNamed(run.events, "level_won").at(0)["frame"].get<int>() + 2, submitted[0]["frame"].get<int>())
      << "the answer comes in the frames right after the win";

  // The token is the player's alone, in its own file, and nowhere in the save.
  const std::string credentials = data + "/online_credentials.txt";
  struct stat st {};
  ASSERT_EQ(::stat(credentials.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string kept = boardtest::ReadFile(credentials);
  const std::string token = kept.substr(kept.find("token=") + 6, kept.find('\n', kept.find("token=")) - kept.find("token=") - 6);
  ASSERT_EQ(token.size(), 2 + board::kSecretHexDigits) << kept;
  EXPECT_EQ(boardtest::ReadFile(data + "/BubbleSiegeSave.save").find(token.substr(2)), std::string::npos);
  EXPECT_EQ(boardtest::ReadFile(Board::Get().Folder() + "/server.log").find(token.substr(2)), std::string::npos)
      << "no secret in the server's log";

  const Json me = Get(board::RankPath(token.substr(0, token.find('.')), 2));
  EXPECT_EQ(me["name"], kPilotName);
  EXPECT_EQ(me["levels_passed"], 1);
  EXPECT_EQ(me["rank"], 1);

  // The next run signs in from the kept file, registers nobody, and its leaderboard page shows the place.
  const boardtest::GameRun again = boardtest::RunGame(
      data, {"--server", Board::Get().Server().Url(), "--press", "LeaderboardButton@30", "--press",
             "LeaderboardTop3Button@70", "--frames", "90"});
  ASSERT_EQ(again.status, 0) << again.output;
  ASSERT_EQ(EventsNamed(again.events, "signed_in").size(), 1u) << again.events;
  const std::vector<Json> rank = EventsNamed(again.events, "online_rank");
  ASSERT_EQ(rank.size(), 1u) << again.events;
  EXPECT_EQ(rank[0]["rank"], 1);
  EXPECT_EQ(rank[0]["levels_passed"], 1);
  EXPECT_EQ(Board100()["players"].size(), 1u) << Board100();
}

TEST(OnlineBoard, TwoClientsAtOnceBothCount) {
  auto play = [](const std::string& name, int seed) {
    return boardtest::RunGame(Folder("twin" + std::to_string(seed)), Online(name, seed));
  };
  auto first = std::async(std::launch::async, play, "Twin One", 4);
  auto second = std::async(std::launch::async, play, "Twin Two", 5);
  for (const boardtest::GameRun& run : {first.get(), second.get()}) {
    const std::vector<Json> submitted = EventsNamed(run.events, "online_submit");
    ASSERT_EQ(submitted.size(), 1u) << run.events << run.output;
    EXPECT_EQ(submitted[0]["result"], "accepted") << submitted[0];
  }
  int twins = 0;
  const Json board = Board100();
  for (const Json& p : board["players"])
    if (p["name"].get<std::string>().starts_with("Twin")) {
      ++twins;
      EXPECT_EQ(p["levels_passed"], 1) << p;
    }
  EXPECT_EQ(twins, 2);
}

TEST(OnlineBoard, WhatWasNotWonIsRefusedAndChangesNothing) {
  // A win of slot 1 nobody sent, and a lost battle, both played offline; the first test's pilot.
  const boardtest::GameRun won = boardtest::RunGame(Folder("offline-win"), {"--seed", "6", "--press", "LevelsButton@20",
                                                                            "--press", "Level1Button@60", "--autoplay",
                                                                            "--frames", "6000"});
  ASSERT_FALSE(EventsNamed(won.events, "level_won").empty()) << won.output;
  const std::string fresh = boardtest::NewestReplay(Folder("offline-win"));
  const boardtest::GameRun again = boardtest::RunGame(Folder("offline-win2"), {"--seed", "7", "--press", "LevelsButton@20",
                                                                              "--press", "Level1Button@60", "--autoplay",
                                                                              "--frames", "6000"});
  ASSERT_FALSE(EventsNamed(again.events, "level_won").empty()) << again.output;
  const boardtest::GameRun lost = boardtest::RunGame(
      Folder("offline-loss"), {"--seed", "6", "--press", "LevelsButton@20", "--press", "Level1Button@60", "--frames", "1500"});
  ASSERT_FALSE(EventsNamed(lost.events, "level_lost").empty()) << lost.output;
  const std::string pilotsWin = boardtest::NewestReplay(Folder("pilot"));
  ASSERT_FALSE(pilotsWin.empty()) << "needs the first test's pilot";

  // The owner has slot 1 counted; the thief has nothing counted.
  const Player owner = Register("Refused One");
  const Player thief = Register("Refused Two");
  ASSERT_EQ(Submit(fresh, owner.token).first, 201);
  const std::string stolen = std::to_string(owner.id) + thief.token.substr(thief.token.find('.'));
  const Json before = Board100();

  struct Case {
    const char* what;
    std::string body;
    std::string token;
    int status;
  };
  const Case cases[] = {
      {"a replay edited to claim slot 2", Edited(fresh, [](engine::Replay& r) {
         SetStart(r, "levelNumber", "2");
         SetStart(r, "levelXStorage", "2");
       }),
       thief.token, 422},
      {"a lost battle", boardtest::NewestReplay(Folder("offline-loss")), thief.token, 422},
      {"the same battle again", fresh, owner.token, 200},
      {"the same battle in another file", Edited(fresh, [](engine::Replay& r) { r.recordedAt += 60; }), owner.token, 200},
      {"a replayed slot", boardtest::NewestReplay(Folder("offline-win2")), owner.token, 409},
      {"another player's counted battle", pilotsWin, thief.token, 409},
      {"a truncated file", fresh.substr(0, fresh.size() * 2 / 3), owner.token, 400},
      {"a foreign file", boardtest::ReadFile(Folder("pilot") + "/BubbleSiegeSave.save"), owner.token, 400},
      {"an impossible starting value", Edited(fresh, [](engine::Replay& r) { SetStart(r, "gameBossBaseHealth", "3f800000"); }),
       thief.token, 422},
      {"a stolen token", fresh, stolen, 401},
      {"no token", fresh, "", 401},
      {"an oversized body", std::string(board::kMaxReplayBytes + 1, 'x'), owner.token, 413},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [status, body] = Submit(c.body, c.token);
    EXPECT_EQ(status, c.status) << body;
    if (c.status != 200) {
      EXPECT_TRUE(Json::parse(body, nullptr, false).contains("error")) << body;
    }
  }

  const struct {
    const char* what;
    std::string body;
    int status;
  } names[] = {
      {"an over-long name", R"({"name":"Seventeen letters"})", 400},
      {"a stray character", R"({"name":"Ace;drop"})", 400},
      {"a name taken in other letters", R"({"name":"PILOT a"})", 409},
      {"no name", R"({"nom":"Ace"})", 400},
      {"not JSON", "Ace", 400},
  };
  httplib::Client c = Board::Get().Server().Client();
  for (const auto& n : names) {
    SCOPED_TRACE(n.what);
    const auto r = c.Post("/v1/players", n.body, "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, n.status) << r->body;
  }
  EXPECT_EQ(Board100(), before);
}

TEST(OnlineBoard, TheServerReconnectsAfterTheDatabaseRestarts) {
  const Json before = Board100();
  ASSERT_TRUE(Board::Get().Db("restart"));
  EXPECT_EQ(Board100(), before);
  httplib::Client c = Board::Get().Server().Client();
  const auto r = c.Post("/v1/players", R"({"name":"After Restart"})", "application/json");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 201) << r->body;
}

TEST(OnlineBoard, RequestsBeyondTheRatesAreRefused) {
  const struct {
    const char* what;
    std::vector<std::string> limits;
    std::string token;
  } cases[] = {
      {"per address", {"--address-rate", "1"}, ""},
      {"per player", {"--token-rate", "1", "--address-rate", "10000"}, Register("Rate Limited").token},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boardtest::BoardServer limited(Board::Get().Database(), Board::Get().Folder() + "/limited.log", c.limits);
    ASSERT_TRUE(limited.Running());
    httplib::Client client = limited.Client();
    httplib::Headers headers;
    if (!c.token.empty()) headers.emplace("Authorization", "Bearer " + c.token);
    int refused = 0;
    for (int i = 0; i < 30; ++i) {
      const auto r = client.Get(c.token.empty() ? "/v1/top" : "/v1/me", headers);
      ASSERT_TRUE(r);
      if (r->status == 429) {
        ++refused;
        EXPECT_TRUE(r->has_header("Retry-After"));
      }
    }
    EXPECT_GT(refused, 10);
    EXPECT_LT(refused, 30);
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new boardtest::Board);
  return RUN_ALL_TESTS();
}
