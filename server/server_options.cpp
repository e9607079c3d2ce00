#include "server_options.h"

#include <charconv>
#include <functional>
#include <thread>

namespace board {

namespace {
template <class T>
bool Number(const std::string& text, T& out, T least) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end && out >= least;
}
}  // namespace

std::string ServerUsage() {
  return "Usage: bubble-siege-server --db CONNECTION [options]\n"
         "  --db CONNECTION      libpq connection string of the board's PostgreSQL database\n"
         "  --host ADDRESS       address to listen on (default 127.0.0.1)\n"
         "  --port N             port to listen on (default 8080; 0 picks a free one)\n"
         "  --web DIR            also serve the browser build in DIR at /\n"
         "  --threads N          HTTP worker threads (default: 16 more than --checks, so reads never wait on checks)\n"
         "  --pool N             database connections (default 8)\n"
         "  --checks N           replay checks at once (default: the number of cores)\n"
         "  --check-cpu S        CPU seconds one replay check may use (default 20)\n"
         "  --check-memory MB    memory one replay check may use (default 1024)\n"
         "  --address-rate R     requests per second per client address (default 20, bursts of 5 s)\n"
         "  --token-rate R       signed-in requests per second per player (default 2, bursts of 10 s)\n"
         "  --signup-rate R      new players per second per client address (default 0.2, bursts of 5)\n"
         "  --migrate-only       apply the schema's migrations and exit\n"
         "  --help               show this help\n";
}

std::string ParseServerOptions(const std::vector<std::string>& args, ServerOptions& o) {
  o.checks.parallel = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help") {
      o.help = true;
      continue;
    }
    if (a == "--migrate-only") {
      o.migrateOnly = true;
      continue;
    }
    if (i + 1 >= args.size()) return "option " + a + " needs a value";
    const std::string& v = args[++i];
    std::size_t megabytes = 0;
    bool ok = true;
    if (a == "--db") o.database = v;
    else if (a == "--host") o.host = v;
    else if (a == "--port") ok = Number(v, o.port, 0) && o.port <= 65535;
    else if (a == "--web") o.webRoot = v;
    else if (a == "--threads") ok = Number(v, o.threads, 1);
    else if (a == "--pool") ok = Number(v, o.pool, 1);
    else if (a == "--checks") ok = Number(v, o.checks.parallel, 1);
    else if (a == "--check-cpu") ok = Number(v, o.checks.cpuSeconds, 1);
    else if (a == "--check-memory") {
      ok = Number(v, megabytes, std::size_t{64});
      o.checks.memoryBytes = megabytes << 20;
    } else if (a == "--address-rate") {
      ok = Number(v, o.limits.addressRate, 0.001);
      o.limits.addressBurst = 5 * o.limits.addressRate;
    } else if (a == "--token-rate") {
      ok = Number(v, o.limits.tokenRate, 0.001);
      o.limits.tokenBurst = 10 * o.limits.tokenRate;
    } else if (a == "--signup-rate") {
      ok = Number(v, o.limits.signUpRate, 0.001);
      o.limits.signUpBurst = std::max(5.0, 5 * o.limits.signUpRate);
    } else return "unknown option " + a;
    if (!ok) return "option " + a + " has a bad value: " + v;
  }
  // A request waiting for its check holds a thread; reads must still find one.
  if (o.threads == 0) o.threads = o.checks.parallel + 16;
  if (!o.help && o.database.empty()) return "--db is needed";
  return {};
}

}  // namespace board
