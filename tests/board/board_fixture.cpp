#include "board_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_command.h"

namespace boardtest {

namespace {
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
}  // namespace

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string NewestReplay(const std::string& dataDir) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dataDir + "/replays", ec)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files.empty() ? std::string() : ReadFile(files.back());
}

BoardServer::BoardServer(const std::string& database, const std::string& logFile, const std::vector<std::string>& extra) {
  int out[2];
  if (::pipe(out) != 0) return;
  std::vector<std::string> args{BS_SERVER_BINARY, "--db", database, "--port", "0"};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // A test that dies leaves no server behind.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::close(out[0]);
    ::dup2(out[1], 1);
    const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0) ::dup2(log, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  if (pid < 0) {
    ::close(out[0]);
    return;
  }
  pid_ = pid;
  // The first line names the port.
  std::string line;
  char c = 0;
  while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
  ::close(out[0]);
  const auto colon = line.rfind(':');
  if (line.find("listening on") != std::string::npos && colon != std::string::npos) port_ = std::stoi(line.substr(colon + 1));
}

BoardServer::~BoardServer() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
}

httplib::Client BoardServer::Client() const {
  httplib::Client c("127.0.0.1", port_);
  c.set_read_timeout(120, 0);
  return c;
}

bool Board::Db(const std::string& command) const {
  return testsupport::RunCommand(std::string(BS_SOURCE_DIR) + "/tools/board_db.sh " + command + " " +
                                 Quote(folder_ + "/db"))
             .status == 0;
}

void Board::SetUp() {
  instance_ = this;
  char dir[] = "/tmp/bs-board-XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  folder_ = dir;
  // The cluster may run as another user (when the tests run as root), who must reach its folder.
  ::chmod(dir, 0711);
  const testsupport::CommandResult started =
      testsupport::RunCommand(std::string(BS_SOURCE_DIR) + "/tools/board_db.sh start " + Quote(folder_ + "/db"));
  ASSERT_EQ(started.status, 0) << started.output;
  database_ = started.output.substr(0, started.output.find('\n'));
  // The sanitised build plays a battle several times slower than a release build.
  server_ = std::make_unique<BoardServer>(database_, folder_ + "/server.log",
                                          std::vector<std::string>{"--check-cpu", "120", "--address-rate", "10000",
                                                                   "--token-rate", "10000", "--signup-rate", "10000"});
  ASSERT_TRUE(server_->Running()) << ReadFile(folder_ + "/server.log");
}

void Board::TearDown() {
  server_.reset();
  Db("stop");
  std::filesystem::remove_all(folder_);
}

GameRun RunGame(const std::string& dataDir, const std::vector<std::string>& args) {
  const std::string events = dataDir + ".events.jsonl";
  std::string command = std::string(BS_GAME_BINARY) + " --headless --data-dir " + Quote(dataDir) + " --events " + Quote(events);
  for (const std::string& a : args) command += " " + Quote(a);
  const testsupport::CommandResult r = testsupport::RunCommand(command);
  return {r.status, ReadFile(events), r.output};
}

std::vector<std::string> SignInAndPlaySlot1(const std::string& name) {
  return {"--press", "LeaderboardButton@30", "--type", "OnlineNameInput=" + name + "@60", "--press", "SignInButton@80",
          "--press", "LeaderboardPageClose@100", "--press", "LevelsButton@140", "--press", "Level1Button@180"};
}

}  // namespace boardtest
