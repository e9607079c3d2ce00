#include "board_api.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/board_protocol.h"
#include "player_token.h"

namespace board {

namespace {
using Json = nlohmann::json;

void Reply(httplib::Response& res, int status, const Json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}
void Refuse(httplib::Response& res, int status, const std::string& why) { Reply(res, status, Json{{"error", why}}); }

// A player with no level passed is not on the board: no rank.
Json RowJson(const BoardRow& r) {
  return {{"id", r.id}, {"name", r.name}, {"levels_passed", r.levelsPassed},
          {"rank", r.levelsPassed > 0 ? Json(r.rank) : Json(nullptr)}};
}
Json RowsJson(const std::vector<BoardRow>& rows) {
  Json out = Json::array();
  for (const BoardRow& r : rows) out.push_back(RowJson(r));
  return out;
}

int IntParam(const httplib::Request& req, const char* name, int fallback, int least, int most) {
  if (!req.has_param(name)) return fallback;
  const std::string v = req.get_param_value(name);
  int n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || p != v.data() + v.size()) return fallback;
  return std::clamp(n, least, most);
}

std::string NotCounted(const std::string& why) { return "Not counted: " + why + "."; }

// A digest no token has, compared when the player is unknown, so both cases take as long.
const std::string kNoDigest(64, '0');
}  // namespace

BoardApi::BoardApi(BoardStore& store, ReplayChecker& checker, const ApiLimits& limits)
    : store_(store),
      checker_(checker),
      perAddress_(limits.addressRate, limits.addressBurst),
      perToken_(limits.tokenRate, limits.tokenBurst),
      signUps_(limits.signUpRate, limits.signUpBurst) {}

void BoardApi::Install(httplib::Server& s) {
  // A body is never held in full beyond what a replay may be.
  s.set_payload_max_length(kMaxReplayBytes + 4096);
  s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (perAddress_.Allow(req.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
    res.set_header("Retry-After", "1");
    Refuse(res, 429, "Too many requests from this address; wait a moment.");
    return httplib::Server::HandlerResponse::Handled;
  });
  s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    if (res.status == 413) Refuse(res, 413, "The request is larger than any replay may be.");
    else if (res.status == 404) Refuse(res, 404, "No such page.");
    else Refuse(res, res.status, "The request was refused.");
  });
  s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
    try {
      std::rethrow_exception(ep);
    } catch (const StoreUnavailable& e) {
      std::fprintf(stderr, "bubble-siege-server: %s\n", e.what());
      res.set_header("Retry-After", "2");
      Refuse(res, 503, "The board's database is unavailable; try again shortly.");
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bubble-siege-server: request failed: %s\n", e.what());
      Refuse(res, 500, "The board failed to answer.");
    }
  });
  auto bind = [this](void (BoardApi::*handler)(const httplib::Request&, httplib::Response&)) {
    return [this, handler](const httplib::Request& req, httplib::Response& res) { (this->*handler)(req, res); };
  };
  s.Post(std::string(kPlayersPath), bind(&BoardApi::CreatePlayer));
  s.Get(std::string(kMePath), bind(&BoardApi::Me));
  s.Post(std::string(kWinsPath), bind(&BoardApi::SubmitWin));
  s.Get(std::string(kTopPath), bind(&BoardApi::Top));
  s.Get(R"(/v1/players/(\d{1,18})/rank)", bind(&BoardApi::Rank));
  s.Get("/v1/health", bind(&BoardApi::Health));
}

std::optional<PlayerRow> BoardApi::SignedIn(const httplib::Request& req, httplib::Response& res) {
  const std::string header = req.get_header_value("Authorization");
  constexpr std::string_view kBearer = "Bearer ";
  std::string id, secret;
  if (!header.starts_with(kBearer) || !SplitToken(std::string_view(header).substr(kBearer.size()), id, secret)) {
    res.set_header("WWW-Authenticate", "Bearer");
    Refuse(res, 401, "Sign in first: this request has no player token.");
    return std::nullopt;
  }
  const std::optional<PlayerRow> player = store_.FindPlayer(std::stoll(id));
  const bool same = SameDigest(Sha256Hex(secret), player ? player->tokenSha256 : kNoDigest);
  if (!player || !same) {
    res.set_header("WWW-Authenticate", "Bearer");
    Refuse(res, 401, "The board does not know this player token.");
    return std::nullopt;
  }
  if (!perToken_.Allow(id)) {
    res.set_header("Retry-After", "1");
    Refuse(res, 429, "Too many requests for this player; wait a moment.");
    return std::nullopt;
  }
  return player;
}

void BoardApi::CreatePlayer(const httplib::Request& req, httplib::Response& res) {
  if (!signUps_.Allow(req.remote_addr)) {
    res.set_header("Retry-After", "5");
    return Refuse(res, 429, "Too many new players from this address; wait a moment.");
  }
  const Json body = Json::parse(req.body, nullptr, false);
  const auto name = body.is_object() ? body.find("name") : body.end();
  if (!body.is_object() || name == body.end() || !name->is_string())
    return Refuse(res, 400, "Send the player's name as {\"name\": \"...\"}.");
  std::string why;
  const std::string chosen = name->get<std::string>();
  if (!ValidPlayerName(chosen, why)) return Refuse(res, 400, why);
  const std::optional<std::string> secret = NewSecret();
  if (!secret) return Refuse(res, 503, "The board cannot make a token right now.");
  long long id = 0;
  if (store_.CreatePlayer(chosen, Sha256Hex(*secret), id) == CreateResult::NameTaken)
    return Refuse(res, 409, "The name " + chosen + " is taken; choose another.");
  Reply(res, 201, {{"id", id}, {"name", chosen}, {"token", std::to_string(id) + "." + *secret}});
}

void BoardApi::Me(const httplib::Request& req, httplib::Response& res) {
  const std::optional<PlayerRow> p = SignedIn(req, res);
  if (!p) return;
  Reply(res, 200, {{"id", p->id}, {"name", p->name}, {"levels_passed", p->levelsPassed}});
}

void BoardApi::SubmitWin(const httplib::Request& req, httplib::Response& res) {
  const std::optional<PlayerRow> p = SignedIn(req, res);
  if (!p) return;
  if (req.body.size() > kMaxReplayBytes) return Refuse(res, 413, "The request is larger than any replay may be.");
  // A battle sent again (an answer lost on the way) is answered as before.
  auto answerRepeat = [&](bool yours, long long levels) {
    if (yours) return Reply(res, 200, {{"levels_passed", levels}, {"already", true}});
    Refuse(res, 409, "This battle was counted for another player.");
  };
  const CheckResult check = checker_.Check(req.body);
  std::fprintf(stderr, "bubble-siege-server: player %lld win check: outcome %d verdict %d, slot %d, %llu frames, %.3f s CPU\n",
               p->id, static_cast<int>(check.outcome), static_cast<int>(check.verdict.kind), check.verdict.start.slot,
               static_cast<unsigned long long>(check.verdict.frames), check.cpuSeconds);
  switch (check.outcome) {
    case CheckResult::Outcome::Busy:
      res.set_header("Retry-After", "5");
      return Refuse(res, 503, "The board is busy checking other battles; try again shortly.");
    case CheckResult::Outcome::OverLimit:
      return Refuse(res, 422, NotCounted("the battle could not be played within the board's limits"));
    case CheckResult::Outcome::Failed:
      return Refuse(res, 422, NotCounted("the battle could not be played"));
    case CheckResult::Outcome::Judged:
      break;
  }
  const game::WinVerdict& v = check.verdict;
  if (v.kind == game::WinVerdict::Kind::Unreadable) return Refuse(res, 400, NotCounted("the replay is unreadable: " + v.why));
  if (v.kind != game::WinVerdict::Kind::FirstWin) return Refuse(res, 422, NotCounted(v.why));

  long long levels = 0;
  const CheckedWin win{p->id, check.battleSha256, v.start.slot, v.start.passes, static_cast<long long>(v.frames)};
  switch (store_.RecordWin(win, levels)) {
    case WinResult::Accepted:
      return Reply(res, 201, {{"levels_passed", levels}, {"slot", v.start.slot}, {"cycle", v.start.cycle}});
    case WinResult::AlreadyYours:
      return answerRepeat(true, levels);
    case WinResult::AlreadyAnothers:
      return answerRepeat(false, levels);
    case WinResult::Behind:
      return Refuse(res, 409, NotCounted("the board has counted slot " + std::to_string(v.start.slot) + " of cycle " +
                                         std::to_string(v.start.cycle + 1) + " for you already"));
  }
}

void BoardApi::Top(const httplib::Request& req, httplib::Response& res) {
  const int n = IntParam(req, "n", 3, 1, kTopMax);
  Reply(res, 200, {{"players", RowsJson(store_.Top(n))}});
}

void BoardApi::Rank(const httplib::Request& req, httplib::Response& res) {
  const long long id = std::stoll(req.matches[1].str());
  const int around = IntParam(req, "around", 2, 0, kAroundMax);
  const std::optional<Place> place = store_.PlaceOf(id, around);
  if (!place) return Refuse(res, 404, "No such player.");
  Json j = RowJson(place->player);
  j["players"] = place->players;
  j["above"] = RowsJson(place->above);
  j["below"] = RowsJson(place->below);
  Reply(res, 200, j);
}

void BoardApi::Health(const httplib::Request&, httplib::Response& res) {
  if (store_.Healthy()) return Reply(res, 200, {{"ok", true}});
  Refuse(res, 503, "The board's database is unavailable.");
}

}  // namespace board
