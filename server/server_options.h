#pragma once
// Command-line options of bubble-siege-server.

#include <string>
#include <vector>

#include "replay_check.h"

namespace board {

struct ApiLimits {
  double addressRate = 20, addressBurst = 100;  // any request, per client address
  double tokenRate = 2, tokenBurst = 20;        // signed-in requests, per player
  double signUpRate = 0.2, signUpBurst = 5;     // new players, per client address
};

struct ServerOptions {
  std::string database;  // a libpq connection string; never printed
  std::string host = "127.0.0.1";
  int port = 8080;       // 0: any free port (printed at start)
  std::string webRoot;   // served at /, when given
  int threads = 0;       // 0: 16 more than the checks that may run at once
  int pool = 8;          // database connections
  CheckLimits checks;
  ApiLimits limits;
  bool migrateOnly = false;
  bool help = false;
};

// Empty when the arguments were fine.
std::string ParseServerOptions(const std::vector<std::string>& args, ServerOptions& out);
std::string ServerUsage();

}  // namespace board
