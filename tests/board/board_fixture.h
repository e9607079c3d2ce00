#pragma once
// The real online leaderboard for a test: a throwaway PostgreSQL cluster (tools/board_db.sh)
// and bubble-siege-server processes on 127.0.0.1, all stopped and removed at the end; and the
// real game run headless against them.

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>
#include <vector>

namespace boardtest {

// One server process on a free port of 127.0.0.1.
class BoardServer {
 public:
  BoardServer(const std::string& database, const std::string& logFile, const std::vector<std::string>& extra = {});
  ~BoardServer();
  BoardServer(const BoardServer&) = delete;
  BoardServer& operator=(const BoardServer&) = delete;
  bool Running() const { return port_ > 0; }
  int Port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  httplib::Client Client() const;

 private:
  int pid_ = -1;
  int port_ = 0;
};

// The cluster and one server with limits no test reaches; shared by every test of the run.
class Board : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
  static Board& Get() { return *instance_; }
  const std::string& Folder() const { return folder_; }
  const std::string& Database() const { return database_; }
  BoardServer& Server() { return *server_; }
  // tools/board_db.sh with this cluster's folder.
  bool Db(const std::string& command) const;

 private:
  static inline Board* instance_ = nullptr;
  std::string folder_, database_;
  std::unique_ptr<BoardServer> server_;
};

// A headless game run; returns its events, one JSON object per line.
struct GameRun {
  int status = -1;
  std::string events;
  std::string output;
};
GameRun RunGame(const std::string& dataDir, const std::vector<std::string>& args);
// The presses that register `name` on the leaderboard page, then start slot 1 from the menu.
std::vector<std::string> SignInAndPlaySlot1(const std::string& name);

std::string ReadFile(const std::string& path);
// The newest replay the game kept in a data folder.
std::string NewestReplay(const std::string& dataDir);

}  // namespace boardtest
