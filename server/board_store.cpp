#include "board_store.h"

#include <pqxx/pqxx>

#include "migrations.h"

namespace board {

namespace {

// A player's rank: one more than the players holding more levels, from the per-count table,
// so it costs a few index rows however many players there are. The board holds the players
// with at least one level passed.
#define BS_RANK_OF(score) \
  "1 + COALESCE((SELECT sum(c.players) FROM score_counts c WHERE c.levels_passed > " score "), 0)"
#define BS_BOARD_ROW "p.id, p.name, p.levels_passed, " BS_RANK_OF("p.levels_passed")

struct Statement {
  const char* name;
  const char* sql;
};
constexpr Statement kStatements[] = {
    {"create_player", "INSERT INTO players (name, token_sha256) VALUES ($1, $2) RETURNING id"},
    {"count_in",
     "INSERT INTO score_counts (levels_passed, players) VALUES ($1, 1) "
     "ON CONFLICT (levels_passed) DO UPDATE SET players = score_counts.players + 1"},
    {"count_out", "UPDATE score_counts SET players = players - 1 WHERE levels_passed = $1"},
    {"find_player", "SELECT id, name, token_sha256, levels_passed, next_passes FROM players WHERE id = $1"},
    {"lock_player",
     "SELECT id, name, token_sha256, levels_passed, next_passes FROM players WHERE id = $1 FOR UPDATE"},
    {"win_owner", "SELECT player_id FROM wins WHERE battle_sha256 = $1"},
    {"insert_win",
     "INSERT INTO wins (battle_sha256, player_id, slot, start_passes, frames) VALUES ($1, $2, $3, $4, $5) "
     "ON CONFLICT (battle_sha256) DO NOTHING RETURNING player_id"},
    {"credit_win",
     "UPDATE players SET levels_passed = levels_passed + 1, next_passes = $2 WHERE id = $1 RETURNING levels_passed"},
    {"top",
     "SELECT " BS_BOARD_ROW " FROM players p WHERE p.levels_passed > 0 ORDER BY (-p.levels_passed), p.id LIMIT $1"},
    {"rank_of", "SELECT " BS_RANK_OF("$1::bigint")},
    {"player_count", "SELECT COALESCE(sum(players), 0) FROM score_counts"},
    {"above",
     "SELECT " BS_BOARD_ROW " FROM players p WHERE (-p.levels_passed, p.id) < (-$1::bigint, $2::bigint) "
     "ORDER BY (-p.levels_passed) DESC, p.id DESC LIMIT $3"},
    {"below",
     "SELECT " BS_BOARD_ROW " FROM players p WHERE (-p.levels_passed, p.id) > (-$1::bigint, $2::bigint) "
     "ORDER BY (-p.levels_passed), p.id LIMIT $3"},
    {"health", "SELECT 1"},
};
#undef BS_BOARD_ROW
#undef BS_RANK_OF

// Several servers may start at once; the first applies the migrations, the others wait for it.
constexpr long long kMigrationLock = 4242001;

PlayerRow PlayerOf(const pqxx::row& r) {
  return {r[0].as<long long>(), r[1].as<std::string>(), r[2].as<std::string>(), r[3].as<long long>(),
          r[4].as<long long>()};
}
BoardRow BoardRowOf(const pqxx::row& r) {
  return {r[0].as<long long>(), r[1].as<std::string>(), r[2].as<long long>(), r[3].as<long long>()};
}
std::vector<BoardRow> BoardRows(const pqxx::result& rs) {
  std::vector<BoardRow> out;
  for (const pqxx::row& r : rs) out.push_back(BoardRowOf(r));
  return out;
}

}  // namespace

struct BoardStore::Connection {
  explicit Connection(const std::string& options) : c(options) {}
  pqxx::connection c;
};

// A pooled connection for one request; a connection that broke is not given back.
class BoardStore::Lease {
 public:
  explicit Lease(BoardStore& store) : store_(store) {
    std::unique_lock lock(store.mutex_);
    store.released_.wait(lock, [&] { return !store.idle_.empty() || store.leased_ < store.poolSize_; });
    ++store.leased_;
    if (!store.idle_.empty()) {
      conn_ = std::move(store.idle_.back());
      store.idle_.pop_back();
    }
    lock.unlock();
    if (!conn_ || !conn_->c.is_open()) {
      try {
        conn_ = store.Connect();
      } catch (...) {
        Release(false);
        throw;
      }
    }
  }
  ~Lease() { Release(!broken); }
  pqxx::connection& operator*() { return conn_->c; }
  bool broken = false;

 private:
  void Release(bool keep) {
    std::lock_guard lock(store_.mutex_);
    --store_.leased_;
    if (keep && conn_) store_.idle_.push_back(std::move(conn_));
    // After a restart every pooled connection is dead: drop them all, not one per request.
    if (!keep) store_.idle_.clear();
    store_.released_.notify_one();
  }
  BoardStore& store_;
  std::unique_ptr<Connection> conn_;
};

BoardStore::BoardStore(std::string connection, int poolSize)
    : connection_(std::move(connection)), poolSize_(poolSize < 1 ? 1 : poolSize) {}

BoardStore::~BoardStore() = default;

std::unique_ptr<BoardStore::Connection> BoardStore::Connect() {
  auto c = std::make_unique<Connection>(connection_);
  for (const Statement& s : kStatements) c->c.prepare(s.name, s.sql);
  return c;
}

// Runs `f(connection)`; a dropped connection is replaced and `f` runs once more (a transaction
// that broke before its commit changed nothing). A commit whose outcome is unknown is not retried.
template <class F>
auto BoardStore::Run(F&& f) {
  for (int attempt = 0;; ++attempt) {
    try {
      Lease lease(*this);
      try {
        return f(*lease);
      } catch (const pqxx::broken_connection&) {
        lease.broken = true;
        throw;
      }
    } catch (const pqxx::in_doubt_error& e) {
      throw StoreUnavailable(std::string("the database may or may not have kept a change: ") + e.what());
    } catch (const pqxx::broken_connection& e) {
      if (attempt >= 1) throw StoreUnavailable(std::string("the database cannot be reached: ") + e.what());
    }
  }
}

void BoardStore::Migrate() {
  Run([](pqxx::connection& c) {
    pqxx::work t(c);
    t.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
    t.exec(
        "CREATE TABLE IF NOT EXISTS schema_migrations (version int PRIMARY KEY, name text NOT NULL, "
        "applied_at timestamptz NOT NULL DEFAULT now())");
    for (const Migration& m : Migrations()) {
      if (!t.exec_params("SELECT 1 FROM schema_migrations WHERE version = $1", m.version).empty()) continue;
      t.exec(m.sql);
      t.exec_params("INSERT INTO schema_migrations (version, name) VALUES ($1, $2)", m.version, m.name);
    }
    t.commit();
  });
}

CreateResult BoardStore::CreatePlayer(const std::string& name, const std::string& tokenSha256, long long& id) {
  return Run([&](pqxx::connection& c) {
    try {
      pqxx::work t(c);
      // Not counted in score_counts until a first level: a new player touches no shared row.
      id = t.exec_prepared("create_player", name, tokenSha256)[0][0].as<long long>();
      t.commit();
      return CreateResult::Created;
    } catch (const pqxx::unique_violation&) {
      return CreateResult::NameTaken;
    }
  });
}

std::optional<PlayerRow> BoardStore::FindPlayer(long long id) {
  return Run([&](pqxx::connection& c) -> std::optional<PlayerRow> {
    pqxx::read_transaction t(c);
    const pqxx::result r = t.exec_prepared("find_player", id);
    if (r.empty()) return std::nullopt;
    return PlayerOf(r[0]);
  });
}

WinResult BoardStore::RecordWin(const CheckedWin& win, long long& levelsPassed) {
  return Run([&](pqxx::connection& c) {
    pqxx::work t(c);
    // The player's row is the lock: two wins of one player are counted one after the other.
    const pqxx::result locked = t.exec_prepared("lock_player", win.player);
    if (locked.empty()) throw std::runtime_error("no such player");
    const PlayerRow p = PlayerOf(locked[0]);
    levelsPassed = p.levelsPassed;
    const pqxx::result owner = t.exec_prepared("win_owner", win.battleSha256);
    if (!owner.empty()) return owner[0][0].as<long long>() == win.player ? WinResult::AlreadyYours : WinResult::AlreadyAnothers;
    if (win.startPasses < p.nextPasses) return WinResult::Behind;
    const pqxx::result inserted =
        t.exec_prepared("insert_win", win.battleSha256, win.player, win.slot, win.startPasses, win.frames);
    // Another server counted the same replay a moment ago.
    if (inserted.empty()) return WinResult::AlreadyAnothers;
    levelsPassed = t.exec_prepared("credit_win", win.player, win.startPasses + 1)[0][0].as<long long>();
    if (p.levelsPassed > 0) t.exec_prepared("count_out", p.levelsPassed);
    t.exec_prepared("count_in", levelsPassed);
    t.commit();
    return WinResult::Accepted;
  });
}

std::vector<BoardRow> BoardStore::Top(int n) {
  return Run([&](pqxx::connection& c) {
    pqxx::read_transaction t(c);
    return BoardRows(t.exec_prepared("top", n));
  });
}

std::optional<Place> BoardStore::PlaceOf(long long id, int around) {
  return Run([&](pqxx::connection& c) -> std::optional<Place> {
    // One snapshot, so the rank, the count and the neighbours agree.
    pqxx::transaction<pqxx::repeatable_read, pqxx::read_only> t(c);
    const pqxx::result r = t.exec_prepared("find_player", id);
    if (r.empty()) return std::nullopt;
    const PlayerRow p = PlayerOf(r[0]);
    Place place;
    place.player = {p.id, p.name, p.levelsPassed, t.exec_prepared("rank_of", p.levelsPassed)[0][0].as<long long>()};
    place.players = t.exec_prepared("player_count")[0][0].as<long long>();
    if (around > 0) {
      place.above = BoardRows(t.exec_prepared("above", p.levelsPassed, p.id, around));
      place.below = BoardRows(t.exec_prepared("below", p.levelsPassed, p.id, around));
    }
    return place;
  });
}

bool BoardStore::Healthy() {
  try {
    return Run([](pqxx::connection& c) {
      pqxx::read_transaction t(c);
      return !t.exec_prepared("health").empty();
    });
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace board
