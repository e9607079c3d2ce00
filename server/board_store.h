#pragma once
// The board's one store, PostgreSQL: players, checked wins, ranks. Every SQL statement of the
// server is in board_store.cpp; the schema is in migrations/. Connections are pooled, and a
// connection the database dropped (a restart) is replaced on the next request.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace board {

// The database cannot be reached, or a write's outcome is unknown: the request may be retried.
class StoreUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlayerRow {
  long long id = 0;
  std::string name;
  std::string tokenSha256;
  long long levelsPassed = 0;
  long long nextPasses = 0;
};

struct BoardRow {
  long long id = 0;
  std::string name;
  long long levelsPassed = 0;
  long long rank = 0;  // 1 + the players with more levels passed (for 0 levels: not on the board)
};

struct Place {
  BoardRow player;
  long long players = 0;  // on the board: with a level passed
  std::vector<BoardRow> above, below;  // nearest first
};

struct CheckedWin {
  long long player = 0;
  std::string battleSha256;  // the battle's inputs (game::WinVerdict::battle)
  int slot = 0;
  long long startPasses = 0;  // first wins of that game before the battle
  long long frames = 0;
};

enum class CreateResult { Created, NameTaken };
enum class WinResult {
  Accepted,
  AlreadyYours,     // this very battle was counted for this player before
  AlreadyAnothers,  // ... for another player
  Behind,           // the player's board has counted that far already
};

class BoardStore {
 public:
  BoardStore(std::string connection, int poolSize);
  ~BoardStore();
  BoardStore(const BoardStore&) = delete;
  BoardStore& operator=(const BoardStore&) = delete;

  // Applies the migrations not applied yet, one server at a time.
  void Migrate();
  CreateResult CreatePlayer(const std::string& name, const std::string& tokenSha256, long long& id);
  std::optional<PlayerRow> FindPlayer(long long id);
  // Counts a checked win once: the player's count rises by one and the next win must start
  // beyond this one. `levelsPassed` is the count afterwards (or now, when not accepted).
  WinResult RecordWin(const CheckedWin& win, long long& levelsPassed);
  std::vector<BoardRow> Top(int n);
  std::optional<Place> PlaceOf(long long id, int around);
  bool Healthy();

 private:
  class Lease;
  template <class F>
  auto Run(F&& f);
  struct Connection;
  std::unique_ptr<Connection> Connect();

  std::string connection_;
  int poolSize_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::vector<std::unique_ptr<Connection>> idle_;
  int leased_ = 0;
};

}  // namespace board
