#include "platform/online_game_services.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

#include "engine/engine.h"
#include "engine/ui/overlay_panel.h"
#include "platform/board_protocol.h"
#include "platform/leaderboard_screen.h"

namespace platform {

namespace {
using Json = nlohmann::json;

constexpr const char* kUnreachable = "The online leaderboard cannot be reached.";
constexpr int kScreenRows = 10;

Json Parse(const HttpResponse& r) {
  Json j = Json::parse(r.body, nullptr, false);
  return j.is_object() ? j : Json::object();
}
std::string Text(const Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
long long Number(const Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<long long>() : 0;
}
// The board's own words when it gave any.
std::string Problem(const HttpResponse& r) {
  if (r.status == 0) return kUnreachable;
  const std::string said = Text(Parse(r), "error");
  return said.empty() ? "The online leaderboard answered " + std::to_string(r.status) + "." : said;
}
bool Ok(const HttpResponse& r) { return r.status == 200 || r.status == 201; }

engine::BoardPlace PlaceOf(const Json& p) {
  return {std::to_string(Number(p, "id")), Text(p, "name"), Number(p, "levels_passed"), Number(p, "rank"), 0};
}
}  // namespace

OnlineGameServices::OnlineGameServices(engine::Engine& engine, std::string server, const std::string& dataDirectory,
                                       std::unique_ptr<HttpTransport> transport)
    : engine_(engine), server_(std::move(server)), file_(dataDirectory), transport_(std::move(transport)) {
  while (!server_.empty() && server_.back() == '/') server_.pop_back();
  credentials_ = file_.Load(server_);
}

OnlineGameServices::~OnlineGameServices() {
  // No answer may come once the services are gone.
  transport_.reset();
  if (engine::GameObject* o = screen_.Get()) engine::OverlayPanel::Remove(engine_, *o, true);
}

void OnlineGameServices::Log(const std::string& line) const {
  if (debugLog_) std::fprintf(stderr, "[online board] %s\n", line.c_str());
}

void OnlineGameServices::Send(const std::string& method, const std::string& path, std::string body,
                              std::string contentType, std::function<void(const HttpResponse&)> done) {
  HttpRequest r;
  r.method = method;
  r.url = server_ + path;
  r.body = std::move(body);
  r.contentType = std::move(contentType);
  if (credentials_) r.bearer = credentials_->token;
  Log(method + " " + path);
  transport_->Send(std::move(r), [this, path, done = std::move(done)](HttpResponse response) {
    Log(path + ": " + (response.status ? std::to_string(response.status) : response.error));
    done(response);
  });
}

void OnlineGameServices::SignedIn(OnlineCredentials c) {
  credentials_ = std::move(c);
  authenticated_ = true;
  signInProblem_.clear();
  Log("signed in as " + credentials_->name);
}

void OnlineGameServices::Authenticate(std::function<void(bool)> done) {
  signInProblem_.clear();
  auto finish = [done](bool ok) {
    if (done) done(ok);
  };
  if (!initialized_ || signingIn_) return finish(false);
  if (credentials_) {
    signingIn_ = true;
    Send("GET", std::string(board::kMePath), {}, {}, [this, finish](const HttpResponse& r) {
      signingIn_ = false;
      if (r.status == 401) {
        // The board no longer knows this token (its data was reset): register again next time.
        file_.SetAside();
        credentials_.reset();
      }
      if (!Ok(r)) {
        signInProblem_ = Problem(r);
        return finish(false);
      }
      OnlineCredentials c = *credentials_;
      c.name = Text(Parse(r), "name");
      SignedIn(std::move(c));
      finish(true);
    });
    return;
  }
  if (playerName_.empty()) return finish(false);
  std::string why;
  if (!board::ValidPlayerName(playerName_, why)) {
    signInProblem_ = why;
    return finish(false);
  }
  signingIn_ = true;
  Send("POST", std::string(board::kPlayersPath), Json{{"name", playerName_}}.dump(), "application/json",
       [this, finish](const HttpResponse& r) {
         signingIn_ = false;
         const Json j = Parse(r);
         if (r.status != 201) {
           signInProblem_ = Problem(r);
           return finish(false);
         }
         OnlineCredentials c{server_, std::to_string(Number(j, "id")), Text(j, "token"), Text(j, "name")};
         std::string error;
         if (!file_.Save(c, error)) {
           // Without the file the next run could never sign in as this player again.
           std::fprintf(stderr, "bubble-siege: the online credentials were not saved: %s\n", error.c_str());
           signInProblem_ = "This device could not keep the online sign-in.";
           return finish(false);
         }
         SignedIn(std::move(c));
         finish(true);
       });
}

void OnlineGameServices::LoadScores(const std::string&, int rowCount,
                                    std::function<void(std::vector<engine::LeaderboardScore>)> done) {
  if (!authenticated_) {
    if (done) done({});
    return;
  }
  const int n = std::clamp(rowCount, 1, board::kTopMax);
  Send("GET", std::string(board::kTopPath) + "?n=" + std::to_string(n), {}, {},
       [this, done](const HttpResponse& r) {
         std::vector<engine::LeaderboardScore> scores;
         if (Ok(r)) {
           const Json j = Parse(r);
           if (const auto players = j.find("players"); players != j.end() && players->is_array()) {
             knownNames_.clear();
             for (const Json& p : *players) {
               const engine::BoardPlace place = PlaceOf(p);
               scores.push_back({place.userId, place.value, static_cast<int>(place.rank)});
               knownNames_.push_back({place.userId, place.userName});
             }
           }
         }
         if (done) done(std::move(scores));
       });
}

void OnlineGameServices::LoadUsers(const std::vector<std::string>& userIds,
                                   std::function<void(std::vector<engine::UserProfile>)> done) {
  std::vector<engine::UserProfile> profiles;
  for (const std::string& id : userIds)
    for (const engine::UserProfile& p : knownNames_)
      if (p.id == id) profiles.push_back(p);
  if (done) done(std::move(profiles));
}

void OnlineGameServices::ReportScore(long long value, const std::string&, std::function<void(bool)> done) {
  Log("score " + std::to_string(value) + " not sent: the board counts only the wins it checked");
  if (done) done(false);
}

void OnlineGameServices::SubmitWin(std::string replayBytes, std::function<void(engine::WinAnswer)> done) {
  if (!authenticated_) {
    if (done) done({engine::WinAnswer::Result::SignedOut, 0, "Sign in to count your wins on the online leaderboard.", 0});
    return;
  }
  Send("POST", std::string(board::kWinsPath), std::move(replayBytes), "application/octet-stream",
       [done](const HttpResponse& r) {
         engine::WinAnswer a;
         a.status = r.status;
         if (Ok(r)) {
           a.result = engine::WinAnswer::Result::Accepted;
           a.levelsPassed = Number(Parse(r), "levels_passed");
         } else {
           a.result = r.status == 0 || r.status >= 500 ? engine::WinAnswer::Result::Offline : engine::WinAnswer::Result::Refused;
           a.message = Problem(r);
         }
         if (done) done(std::move(a));
       });
}

void OnlineGameServices::LoadLocalPlace(std::function<void(std::optional<engine::BoardPlace>)> done) {
  if (!authenticated_) {
    if (done) done(std::nullopt);
    return;
  }
  Send("GET", board::RankPath(credentials_->playerId, 0), {}, {}, [done](const HttpResponse& r) {
    std::optional<engine::BoardPlace> place;
    if (Ok(r)) {
      const Json j = Parse(r);
      place = PlaceOf(j);
      place->players = Number(j, "players");
    }
    if (done) done(std::move(place));
  });
}

void OnlineGameServices::ShowLeaderboardUI() {
  if (!authenticated_ || screen_) return;
  LoadScores({}, kScreenRows, [this](std::vector<engine::LeaderboardScore> scores) {
    if (screen_) return;
    std::vector<LeaderboardRow> rows;
    for (const engine::LeaderboardScore& s : scores) {
      std::string name = s.userId;
      for (const engine::UserProfile& p : knownNames_)
        if (p.id == s.userId) name = p.userName;
      rows.push_back({s.rank, name, s.value, s.userId == LocalUserId()});
    }
    screen_ = ShowLeaderboardScreen(engine_, rows, [this] { CloseLeaderboardUI(); }).GetHandle();
  });
}

void OnlineGameServices::CloseLeaderboardUI() {
  if (engine::GameObject* o = screen_.Get()) engine::OverlayPanel::Remove(engine_, *o);
  screen_.Reset();
}

}  // namespace platform
