// Load and fault figures of the online leaderboard, on loopback only, bounded in count and time:
// reads and writes per second with their p50 and p99 latency at 64 concurrent clients, the rank
// of a player among 1,000,000 rows, what a replay check costs, and SIGKILL of the server during
// 1,000 submits plus a PostgreSQL restart, after which every win answered as accepted must be on
// the board once. Run it through tools/board_load.sh, which makes the cluster and builds it all.
//   board_load --game BIN --server BIN --db CONNECTION --db-folder DIR --work DIR [--quick]

#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <pqxx/pqxx>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/replay.h"

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Args {
  std::string game, server, db, dbFolder, work, tools;
  bool quick = false;
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Latencies of one kind of request.
class Latencies {
 public:
  void Add(double ms) {
    std::lock_guard lock(mutex_);
    ms_.push_back(ms);
  }
  std::size_t Count() const { return ms_.size(); }
  double At(double p) {
    std::sort(ms_.begin(), ms_.end());
    return ms_.empty() ? 0 : ms_[std::min(ms_.size() - 1, static_cast<std::size_t>(p * static_cast<double>(ms_.size())))];
  }
  std::string Line(const char* what, double seconds) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "%-28s %8zu requests %9.1f/s   p50 %7.2f ms   p99 %7.2f ms", what, Count(),
                  static_cast<double>(Count()) / seconds, At(0.5), At(0.99));
    return buf;
  }

 private:
  std::mutex mutex_;
  std::vector<double> ms_;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A child process that dies with this one.
pid_t Spawn(std::vector<std::string> args, const std::string& out, const std::string& err) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The child must not print what this process has buffered.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (FILE* f = std::freopen(out.c_str(), "a", stdout); !f) ::_exit(126);
    if (FILE* f = std::freopen(err.c_str(), "a", stderr); !f) ::_exit(126);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}
int Wait(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

class Server {
 public:
  explicit Server(const Args& a) : a_(a) {}
  ~Server() { Stop(SIGTERM); }
  // On `port` (0: a free one, kept for later starts); waits until it answers.
  bool Start(int port) {
    const std::string out = a_.work + "/server.out";
    std::filesystem::remove(out);
    pid_ = Spawn({a_.server, "--db", a_.db, "--port", std::to_string(port), "--threads", "96", "--pool", "64",
                  "--address-rate", "1000000", "--token-rate", "1000000", "--signup-rate", "1000000"},
                 out, a_.work + "/server.log");
    for (int i = 0; i < 300; ++i) {
      const std::string text = ReadFile(out);
      if (const auto colon = text.rfind(':'); text.find("listening") != std::string::npos && colon != std::string::npos) {
        port_ = std::stoi(text.substr(colon + 1));
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  void Stop(int sig) {
    if (pid_ <= 0) return;
    ::kill(pid_, sig);
    Wait(pid_);
    pid_ = -1;
  }
  int Port() const { return port_; }

 private:
  const Args& a_;
  pid_t pid_ = -1;
  int port_ = 0;
};

httplib::Client ClientFor(int port) {
  httplib::Client c("127.0.0.1", port);
  c.set_connection_timeout(2, 0);
  c.set_read_timeout(60, 0);
  return c;
}

// Winning replays of slot 1 from new games, one per seed, made by the game's own pilot.
std::vector<std::string> MakeWins(const Args& a, int wanted) {
  std::vector<std::string> wins;
  std::mutex mutex;
  std::atomic<int> next{1};
  const unsigned workers = std::max(2u, std::thread::hardware_concurrency() - 2);
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      for (;;) {
        {
          std::lock_guard lock(mutex);
          if (static_cast<int>(wins.size()) >= wanted) return;
        }
        const int seed = next++;
        if (seed > 4 * wanted + 50) return;
        const std::string dir = a.work + "/games/" + std::to_string(seed);
        Wait(Spawn({a.game, "--headless", "--data-dir", dir, "--seed", std::to_string(seed), "--press", "LevelsButton@20",
                    "--press", "Level1Button@60", "--autoplay", "--frames", "7000"},
                   "/dev/null", "/dev/null"));
        std::error_code ec;
        for (const auto& f : std::filesystem::directory_iterator(dir + "/replays", ec)) {
          const std::string bytes = ReadFile(f.path());
          engine::Replay r;
          std::string why;
          if (engine::DecodeReplay(bytes, r, why) && r.result == "won") {
            std::lock_guard lock(mutex);
            wins.push_back(bytes);
          }
        }
        std::filesystem::remove_all(dir, ec);
      }
    });
  for (auto& t : pool) t.join();
  wins.resize(std::min<std::size_t>(wins.size(), static_cast<std::size_t>(wanted)));
  return wins;
}

void Sql(const Args& a, const std::string& statement) {
  pqxx::connection c(a.db);
  pqxx::work t(c);
  t.exec(statement);
  t.commit();
}
void EmptyBoard(const Args& a) { Sql(a, "TRUNCATE wins, score_counts, players RESTART IDENTITY"); }

struct Registered {
  long long id = 0;
  std::string token;
};
// Counts a request that failed and says what became of the first few.
std::atomic<int> failures{0};
void Failed(const char* what, const httplib::Result& r) {
  if (failures++ < 5)
    std::fprintf(stderr, "board_load: %s: %s\n", what,
                 r ? (std::to_string(r->status) + " " + r->body).c_str() : httplib::to_string(r.error()).c_str());
}

Registered Register(httplib::Client& c, const std::string& name) {
  const auto r = c.Post("/v1/players", Json{{"name", name}}.dump(), "application/json");
  if (!r || r->status != 201) {
    Failed("POST player", r);
    return {};
  }
  const Json j = Json::parse(r->body);
  return {j["id"].get<long long>(), j["token"].get<std::string>()};
}
httplib::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

// Runs `body(client, i)` on `clients` threads for `seconds` or until it returns false.
template <class F>
double Hammer(int port, int clients, double seconds, F body) {
  const Clock::time_point start = Clock::now(), until = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::vector<std::thread> threads;
  for (int t = 0; t < clients; ++t)
    threads.emplace_back([&, t] {
      httplib::Client c = ClientFor(port);
      std::mt19937 rng(static_cast<unsigned>(t));
      while (Clock::now() < until)
        if (!body(c, rng)) break;
    });
  for (auto& t : threads) t.join();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The replay checks the server logged since `from` (a byte offset): verdict, slot, frames, CPU.
struct LoggedCheck {
  int verdict = 0, slot = 0;
  unsigned long long frames = 0;
  double cpu = 0;
};
std::vector<LoggedCheck> Checks(const Args& a, std::size_t from) {
  const std::string log = ReadFile(a.work + "/server.log");
  std::vector<LoggedCheck> out;
  for (std::size_t at = log.find("win check: ", from); at != std::string::npos; at = log.find("win check: ", at + 1)) {
    LoggedCheck c;
    int outcome = 0;
    if (std::sscanf(log.c_str() + at, "win check: outcome %d verdict %d, slot %d, %llu frames, %lf s CPU", &outcome,
                    &c.verdict, &c.slot, &c.frames, &c.cpu) == 5 && outcome == 0)
      out.push_back(c);
  }
  return out;
}

// The kept replays of one campaign of the pilot, oldest first: slots 1 to 3 won, then the boss of
// slot 4, which the pilot loses.
std::vector<std::string> Campaign(const Args& a) {
  const std::string dir = a.work + "/campaign";
  Wait(Spawn({a.game, "--headless", "--data-dir", dir, "--seed", "1", "--press", "LevelsButton@20", "--press",
              "Level1Button@60", "--autoplay", "--campaign", "--frames", "30000"},
             "/dev/null", "/dev/null"));
  // In the order they were played: by slot, and a slot's win after its losses.
  std::vector<std::pair<std::pair<std::string, bool>, std::string>> battles;
  std::error_code ec;
  for (const auto& f : std::filesystem::directory_iterator(dir + "/replays", ec)) {
    std::string bytes = ReadFile(f.path());
    engine::Replay r;
    std::string why;
    if (engine::DecodeReplay(bytes, r, why) && r.result != "left")
      battles.push_back({{r.title, r.result == "won"}, std::move(bytes)});
  }
  std::sort(battles.begin(), battles.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::string> out;
  for (auto& b : battles) out.push_back(std::move(b.second));
  return out;
}

int Run(const Args& a) {
  const int kClients = 64;
  const int rows = a.quick ? 10000 : 1000000;
  const int wins = a.quick ? 100 : 1000;
  const double seconds = a.quick ? 2 : 10;
  std::printf("board_load: making %d winning replays of slot 1 with the game's pilot...\n", wins);
  std::fflush(stdout);
  const std::vector<std::string> replays = MakeWins(a, wins);
  if (static_cast<int>(replays.size()) < wins) {
    std::fprintf(stderr, "board_load: only %zu winning replays\n", replays.size());
    return 1;
  }
  Server server(a);
  if (!server.Start(0)) {
    std::fprintf(stderr, "board_load: the server did not start; see %s/server.log\n", a.work.c_str());
    return 1;
  }
  const int port = server.Port();

  // ---- Rank among many rows ----
  std::printf("board_load: %d players on the board...\n", rows);
  std::fflush(stdout);
  EmptyBoard(a);
  Sql(a, "INSERT INTO players (name, token_sha256, levels_passed) SELECT 'seed ' || g, repeat('0', 64), "
         "1 + floor(random() * random() * 400) FROM generate_series(1, " + std::to_string(rows) + ") g");
  Sql(a, "INSERT INTO score_counts SELECT levels_passed, count(*) FROM players WHERE levels_passed > 0 GROUP BY 1");
  Sql(a, "ANALYZE");
  {
    Latencies rank, query;
    httplib::Client c = ClientFor(port);
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> anyone(1, rows);
    const int samples = a.quick ? 200 : 2000;
    Clock::time_point start = Clock::now();
    for (int i = 0; i < samples; ++i) {
      const Clock::time_point t0 = Clock::now();
      const auto r = c.Get("/v1/players/" + std::to_string(anyone(rng)) + "/rank?around=2");
      if (!r || r->status != 200) Failed("GET rank", r);
      rank.Add(Ms(Clock::now() - t0));
    }
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    // The rank alone, in the database: the per-count table, never a count over the players.
    pqxx::connection db(a.db);
    db.prepare("rank", "SELECT 1 + COALESCE((SELECT sum(c.players) FROM score_counts c WHERE c.levels_passed > "
                       "(SELECT levels_passed FROM players WHERE id = $1)), 0)");
    start = Clock::now();
    for (int i = 0; i < samples; ++i) {
      pqxx::read_transaction t(db);
      const Clock::time_point t0 = Clock::now();
      t.exec_prepared("rank", anyone(rng));
      query.Add(Ms(Clock::now() - t0));
    }
    const double queried = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("rank of a random player among %d, one client:\n  %s\n  %s\n", rows,
                rank.Line("GET rank (2 neighbours)", took).c_str(), query.Line("rank query in the database", queried).c_str());
  }

  // ---- Reads at 64 clients ----
  {
    Latencies top, rank;
    std::uniform_int_distribution<int> anyone(1, rows);
    const double took = Hammer(port, kClients, seconds, [&](httplib::Client& c, std::mt19937& rng) {
      const bool topRead = rng() % 2 == 0;
      const Clock::time_point t0 = Clock::now();
      const auto r = topRead ? c.Get("/v1/top?n=10") : c.Get("/v1/players/" + std::to_string(anyone(rng)) + "/rank?around=2");
      if (!r || r->status != 200) Failed("GET read", r);
      (topRead ? top : rank).Add(Ms(Clock::now() - t0));
      return true;
    });
    std::printf("reads, %d clients for %.0f s, %d players:\n  %s\n  %s\n", kClients, took, rows,
                top.Line("GET top 10", took).c_str(), rank.Line("GET rank (2 neighbours)", took).c_str());
  }

  // ---- Writes at 64 clients: a new player, then the replay of its first win ----
  {
    Latencies signUp, submit;
    std::atomic<int> next{0};
    const std::size_t logFrom = ReadFile(a.work + "/server.log").size();
    const double took = Hammer(port, kClients, 600, [&](httplib::Client& c, std::mt19937&) {
      const int k = next++;
      if (k >= static_cast<int>(replays.size())) return false;
      Clock::time_point t0 = Clock::now();
      const Registered p = Register(c, "writer " + std::to_string(k));
      signUp.Add(Ms(Clock::now() - t0));
      t0 = Clock::now();
      const auto r = c.Post("/v1/wins", Bearer(p.token), replays[static_cast<std::size_t>(k)], "application/octet-stream");
      submit.Add(Ms(Clock::now() - t0));
      if (p.id && (!r || r->status != 201)) Failed("POST win", r);
      return true;
    });
    std::vector<double> cpu;
    for (const LoggedCheck& c : Checks(a, logFrom)) cpu.push_back(c.cpu);
    std::sort(cpu.begin(), cpu.end());
    std::printf("writes, %d clients, %zu new players each sending one win (%.1f s):\n  %s\n  %s\n", kClients,
                replays.size(), took, signUp.Line("POST player", took).c_str(),
                submit.Line("POST win (checked)", took).c_str());
    if (!cpu.empty())
      std::printf("replay check of a slot-1 win (about 4,500 frames): CPU p50 %.3f s, p99 %.3f s over %zu checks\n",
                  cpu[cpu.size() / 2], cpu[std::min(cpu.size() - 1, cpu.size() * 99 / 100)], cpu.size());
  }

  // ---- What a check costs, by slot ----
  {
    const std::size_t logFrom = ReadFile(a.work + "/server.log").size();
    httplib::Client c = ClientFor(port);
    const Registered p = Register(c, "campaigner");
    for (const std::string& replay : Campaign(a)) c.Post("/v1/wins", Bearer(p.token), replay, "application/octet-stream");
    std::printf("replay checks of one campaign of the pilot, one at a time:\n");
    for (const LoggedCheck& k : Checks(a, logFrom))
      std::printf("  slot %d, %s, %6llu frames: %.3f s CPU (%.1f us a frame)\n", k.slot,
                  k.verdict == 0 ? "first win counted" : "refused (no first win)", k.frames, k.cpu,
                  k.frames ? 1e6 * k.cpu / static_cast<double>(k.frames) : 0.0);
  }

  // ---- SIGKILL during 1,000 submits, and a PostgreSQL restart ----
  {
    EmptyBoard(a);
    std::vector<Registered> players(replays.size());
    {
      httplib::Client c = ClientFor(port);
      for (std::size_t i = 0; i < players.size(); ++i) players[i] = Register(c, "killed " + std::to_string(i));
    }
    std::vector<int> answer(replays.size(), 0);
    std::atomic<int> next{0}, accepted{0}, retries{0};
    const Clock::time_point start = Clock::now();
    std::thread clients([&] {
      Hammer(port, 16, 600, [&](httplib::Client& c, std::mt19937&) {
        const int k = next++;
        if (k >= static_cast<int>(replays.size())) return false;
        const auto i = static_cast<std::size_t>(k);
        // A lost answer is sent again until one comes: the board must count it once.
        for (int attempt = 0; attempt < 400; ++attempt) {
          const auto r = c.Post("/v1/wins", Bearer(players[i].token), replays[i], "application/octet-stream");
          if (r && r->status != 503) {
            answer[i] = r->status;
            if (r->status == 201 || r->status == 200) ++accepted;
            return true;
          }
          ++retries;
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
      });
    });
    // The faults come from this thread: a server started from a thread that ends would end with it.
    const int total = static_cast<int>(replays.size());
    auto waitFor = [&](int n) {
      while (accepted < n && next < total) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    waitFor(total / 3);
    server.Stop(SIGKILL);
    std::printf("  SIGKILL of the server after %d accepted\n", accepted.load());
    if (!server.Start(port)) std::fprintf(stderr, "board_load: the server did not start again\n");
    waitFor(2 * total / 3);
    std::printf("  PostgreSQL restart after %d accepted\n", accepted.load());
    std::fflush(stdout);
    if (std::system((a.tools + "/board_db.sh restart " + a.dbFolder + " >/dev/null").c_str()) != 0)
      std::fprintf(stderr, "board_load: PostgreSQL did not restart\n");
    clients.join();
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    pqxx::connection db(a.db);
    pqxx::work t(db);
    int missing = 0, twice = 0, unanswered = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
      const long long levels =
          t.exec_params("SELECT levels_passed FROM players WHERE id = $1", players[i].id)[0][0].as<long long>();
      const bool acceptedHere = answer[i] == 201 || answer[i] == 200;
      if (answer[i] == 0) ++unanswered;
      if (acceptedHere && levels != 1) ++missing;
      if (levels > 1) ++twice;
    }
    const long long rowsCounted = t.exec("SELECT count(*) FROM wins")[0][0].as<long long>();
    std::printf("kill: %zu submits by 16 clients in %.1f s, %d retried after no answer or 503; %d accepted, %lld wins "
                "on the board, %d accepted but missing, %d counted twice, %d never answered\n",
                replays.size(), took, retries.load(), accepted.load(), rowsCounted, missing, twice, unanswered);
    if (missing || twice || unanswered || rowsCounted != accepted) ++failures;
    for (std::size_t i = 0; i < players.size(); ++i)
      if (answer[i] != 201 && answer[i] != 200 && failures++ < 5)
        std::fprintf(stderr, "board_load: submit %zu answered %d\n", i, answer[i]);
    httplib::Client c = ClientFor(port);
    const auto health = c.Get("/v1/health");
    std::printf("after the restart the same server answers /v1/health with %d\n", health ? health->status : 0);
    if (!health || health->status != 200) Failed("GET health", health);
  }
  if (failures) std::fprintf(stderr, "board_load: %d requests failed or checks did not hold\n", failures.load());
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string k = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (k == "--game") a.game = value();
    else if (k == "--server") a.server = value();
    else if (k == "--db") a.db = value();
    else if (k == "--db-folder") a.dbFolder = value();
    else if (k == "--work") a.work = value();
    else if (k == "--tools") a.tools = value();
    else if (k == "--quick") a.quick = true;
    else {
      std::fprintf(stderr, "board_load: unknown argument %s\n", k.c_str());
      return 2;
    }
  }
  if (a.game.empty() || a.server.empty() || a.db.empty() || a.dbFolder.empty() || a.work.empty() || a.tools.empty()) {
    std::fprintf(stderr, "usage: board_load --game BIN --server BIN --db CONNECTION --db-folder DIR --work DIR --tools DIR [--quick]\n");
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  return Run(a);
}
