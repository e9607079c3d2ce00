#pragma once
// The board's HTTP interface under /v1: each handler reads its request, asks the store or the
// replay checker, and writes JSON. Limits on size and rate apply before any work.

#include <optional>
#include <string>

#include "board_store.h"
#include "rate_limiter.h"
#include "replay_check.h"
#include "server_options.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace board {

class BoardApi {
 public:
  BoardApi(BoardStore& store, ReplayChecker& checker, const ApiLimits& limits);
  void Install(httplib::Server& server);

 private:
  void CreatePlayer(const httplib::Request& req, httplib::Response& res);
  void Me(const httplib::Request& req, httplib::Response& res);
  void SubmitWin(const httplib::Request& req, httplib::Response& res);
  void Top(const httplib::Request& req, httplib::Response& res);
  void Rank(const httplib::Request& req, httplib::Response& res);
  void Health(const httplib::Request& req, httplib::Response& res);
  // The token's player, or nullopt with the refusal written.
  std::optional<PlayerRow> SignedIn(const httplib::Request& req, httplib::Response& res);

  BoardStore& store_;
  ReplayChecker& checker_;
  RateLimiter perAddress_, perToken_, signUps_;
};

}  // namespace board
