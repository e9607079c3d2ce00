// bubble-siege-server: the online leaderboard. Players register, send the replays of their
// wins, and the board counts a win only after playing it again with the game's own engine.

#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>

#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "board_api.h"
#include "board_store.h"
#include "replay_check.h"
#include "server_options.h"

int main(int argc, char** argv) {
  // The server runs each replay check as a process of its own, started afresh from this file.
  if (argc == 3 && std::string(argv[1]) == "--check-replay") return board::RunReplayCheck(argv[2]);
  board::ServerOptions options;
  const std::string error = board::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), options);
  if (!error.empty()) {
    std::fprintf(stderr, "bubble-siege-server: %s\n%s", error.c_str(), board::ServerUsage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(board::ServerUsage().c_str(), stdout);
    return 0;
  }
  // Stopping is one thread's job: the others never see the signals.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A client that goes away mid-answer must not end the server.
  signal(SIGPIPE, SIG_IGN);

  board::BoardStore store(options.database, options.pool);
  try {
    store.Migrate();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bubble-siege-server: the schema could not be brought up to date: %s\n", e.what());
    return 1;
  }
  if (options.migrateOnly) return 0;

  board::ReplayChecker checker(options.checks);
  board::BoardApi api(store, checker, options.limits);
  httplib::Server server;
  server.new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  server.set_read_timeout(10, 0);
  server.set_write_timeout(10, 0);
  // A client keeps its connection; one closed every few requests is one more connect to race.
  server.set_keep_alive_max_count(100000);
  int listening = -1;
  server.set_socket_options([&listening](int sock) {
    httplib::default_socket_options(sock);
    if (listening < 0) listening = sock;
  });
  // Only what is safe to keep: no header, no body, no query (no token is ever in a log).
  server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
    std::fprintf(stderr, "bubble-siege-server: %s %s %s %d\n", req.remote_addr.c_str(), req.method.c_str(),
                 req.path.c_str(), res.status);
  });
  api.Install(server);
  if (!options.webRoot.empty()) {
    server.set_file_extension_and_mimetype_mapping("wasm", "application/wasm");
    if (!server.set_mount_point("/", options.webRoot)) {
      std::fprintf(stderr, "bubble-siege-server: --web %s is not a folder\n", options.webRoot.c_str());
      return 1;
    }
  }
  int port = options.port;
  if (port == 0) {
    port = server.bind_to_any_port(options.host);
  } else if (!server.bind_to_port(options.host, port)) {
    port = -1;
  }
  if (port < 0) {
    std::fprintf(stderr, "bubble-siege-server: cannot listen on %s:%d\n", options.host.c_str(), options.port);
    return 1;
  }
  // The library listens with a backlog of 5, which a burst of new clients overflows: each one
  // beyond it waits a second for its connection to be retried.
  if (listening >= 0) ::listen(listening, SOMAXCONN);
  std::printf("bubble-siege-server: listening on http://%s:%d\n", options.host.c_str(), port);
  std::fflush(stdout);

  std::thread stopper([&] {
    int sig = 0;
    sigwait(&stopSignals, &sig);
    server.stop();
  });
  stopper.detach();
  server.listen_after_bind();
  return 0;
}
