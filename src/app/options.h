#pragma once
// Command-line options of the game executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scripted_input.h"
#include "engine/services.h"

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::uint64_t> frames;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;
  std::string server;  // the online leaderboard's address; empty: the local stand-in
  // Development options.
  int level = 0;  // 1..8: start that slot directly
  int boss = -1;  // 0..5: practise that boss of the table (slot 4, or 8 with --level 8)
  std::string eventsFile;
  bool autoplay = false;
  bool campaign = false;
  bool invulnerable = false;
  std::string ads;  // "", "ready" or "none"
  std::optional<engine::DayOfWeek> weekday;  // the clock reports this weekday all run
  bool stats = false;  // print frame timings at exit
  bool allPairs = false;  // physics without its layer filter
  std::string screenshot;  // window mode: save the last of --frames (.png or .bmp)
  std::vector<engine::ScriptedInput::Press> presses;  // --press and --type, in the order given
  std::string replay;      // play this replay file instead of the game
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the arguments were fine
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();
// "Monday" … "Sunday", in any letter case.
std::optional<engine::DayOfWeek> ParseWeekday(const std::string& text);

}  // namespace app
