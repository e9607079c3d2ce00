#pragma once
// The schema's changes, numbered: server/migrations/NNN_name.sql, built into the server.

#include <string>
#include <vector>

namespace board {

struct Migration {
  int version;
  std::string name;
  std::string sql;
};

// In order of their numbers.
const std::vector<Migration>& Migrations();

}  // namespace board
