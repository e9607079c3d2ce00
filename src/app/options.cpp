#include "app/options.h"

#include <array>
#include <charconv>
#include <cctype>
#include <string>
#include <string_view>

namespace app {

namespace {
template <class T>
bool ParseWhole(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}
// "WHAT@FRAME": the part before the last '@' and a frame of 1 or more.
bool SplitAtFrame(const std::string& text, std::string& what, std::uint64_t& frame) {
  const auto at = text.rfind('@');
  if (at == std::string::npos || at == 0) return false;
  what = text.substr(0, at);
  return ParseWhole(text.substr(at + 1), frame) && frame >= 1;
}
// "http://" or "https://", a host, and nothing that could end a header line or a file's line.
bool IsServerAddress(const std::string& url) {
  std::string_view rest = url;
  for (std::string_view scheme : {"http://", "https://"})
    if (rest.starts_with(scheme)) rest.remove_prefix(scheme.size());
  if (rest.size() == url.size() || rest.empty() || rest.front() == '/') return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}
bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

std::optional<engine::DayOfWeek> ParseWeekday(const std::string& text) {
  // The order matters, because the index is cast straight to DayOfWeek: "Monday" is lowered to
  // "monday", found at index 1 and returned as the value 1.
  static constexpr std::array<const char*, 7> kNames{"sunday",   "monday", "tuesday", "wednesday",
                                                     "thursday", "friday", "saturday"};
  std::string lower;
  // A plain char can be negative for non-ASCII bytes, and tolower is undefined for such values,
  // hence the cast.
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::size_t d = 0; d < kNames.size(); ++d)
    if (lower == kNames[d]) return static_cast<engine::DayOfWeek>(d);
  return std::nullopt;
}

std::string Usage() {
  return "Usage: bubble-siege [options]\n"
         "  --help              show this help and exit\n"
         "  --version           show the version and exit\n"
         "  --headless          no window and no audio; frames of exactly 1/60 s as fast as possible\n"
         "  --frames N          quit after N frames\n"
         "  --seed N            seed of all randomness (the same seed gives the same game)\n"
         "  --data-dir DIR      folder for the save file and the local leaderboard\n"
         "  --server URL        use the online leaderboard at URL (http://HOST:PORT) instead of the local one\n"
         "Development options:\n"
         "  --level N           start level slot N (1 to 8) directly\n"
         "  --boss N            practise boss N of the boss table (0 to 5): slot 4 (or 8 with --level 8)\n"
         "                      straight into the boss fight; a practice run pays nothing and writes no save\n"
         "  --events FILE       write the game's events to FILE, one JSON object per line\n"
         "  --autoplay          a built-in pilot plays (in the how-to-play level once the ship is free)\n"
         "  --campaign          with --autoplay: the pilot plays on, level after level\n"
         "  --invulnerable      lethal contacts are harmless (simulation runs only)\n"
         "  --ads ready|none    force the advert service to always or never have an advert\n"
         "  --weekday DAY       the clock reports DAY (Monday ... Sunday) for the whole run\n"
         "  --all-pairs         the physics makes a contact of every overlap, without its layer filter\n"
         "                      (the game must play exactly the same; a check of the filter)\n"
         "  --stats             at exit print frames run, update and draw times (mean, 99th percentile), the peak\n"
         "                      live object count and the game time against the real time it took\n"
         "  --screenshot FILE   with --frames N in a window: save frame N as a PNG (.png) or BMP (.bmp) image\n"
         "  --press NAME@FRAME  at frame FRAME tap the active button whose object is NAME (repeatable)\n"
         "  --type NAME=TEXT@FRAME\n"
         "                      at frame FRAME tap the input field NAME and type TEXT (repeatable)\n"
         "  --replay FILE       play a recorded battle (keys in a window: P pause, 1 2 4 speed, Escape stop)\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) {
        r.error = "option " + a + " needs a value";
        return false;
      }
      // "--data-dir --autoplay" is a forgotten value, not a folder named "--autoplay".
      if (args[i + 1].starts_with("--")) {
        r.error = "option " + a + " needs a value, got the option '" + args[i + 1] + "'";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--all-pairs") {
      o.allPairs = true;
    } else if (a == "--campaign") {
      o.campaign = true;
    } else if (a == "--invulnerable") {
      o.invulnerable = true;
    } else if (a == "--frames") {
      if (!value(v)) return r;
      std::uint64_t n = 0;
      if (!ParseWhole(v, n)) {
        r.error = "--frames needs a whole number, got '" + v + "'";
        return r;
      }
      o.frames = n;
    } else if (a == "--seed") {
      if (!value(v)) return r;
      if (!ParseWhole(v, o.seed)) {
        r.error = "--seed needs a whole number, got '" + v + "'";
        return r;
      }
      o.seedGiven = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
      if (o.dataDir.empty()) {
        r.error = "--data-dir needs a folder";
        return r;
      }
    } else if (a == "--level") {
      if (!value(v)) return r;
      if (!ParseWhole(v, o.level) || o.level < 1 || o.level > 8) {
        r.error = "--level needs a slot from 1 to 8, got '" + v + "'";
        return r;
      }
    } else if (a == "--boss") {
      if (!value(v)) return r;
      if (!ParseWhole(v, o.boss) || o.boss < 0 || o.boss > 5) {
        r.error = "--boss needs a boss table index from 0 to 5, got '" + v + "'";
        o.boss = -1;
        return r;
      }
    } else if (a == "--events") {
      if (!value(o.eventsFile)) return r;
      if (o.eventsFile.empty()) {
        r.error = "--events needs a file name";
        return r;
      }
    } else if (a == "--ads") {
      if (!value(o.ads)) return r;
      if (o.ads != "ready" && o.ads != "none") {
        r.error = "--ads takes ready or none, got '" + o.ads + "'";
        return r;
      }
    } else if (a == "--weekday") {
      if (!value(v)) return r;
      o.weekday = ParseWeekday(v);
      if (!o.weekday) {
        r.error = "--weekday takes Monday, Tuesday, Wednesday, Thursday, Friday, Saturday or Sunday, got '" + v + "'";
        return r;
      }
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
      if (!EndsWith(o.screenshot, ".png") && !EndsWith(o.screenshot, ".bmp")) {
        r.error = "--screenshot needs a file name ending in .png or .bmp, got '" + o.screenshot + "'";
        return r;
      }
    } else if (a == "--replay") {
      if (!value(o.replay)) return r;
      if (o.replay.empty()) {
        r.error = "--replay needs a file name";
        return r;
      }
    } else if (a == "--server") {
      if (!value(o.server)) return r;
      if (!IsServerAddress(o.server)) {
        r.error = "--server needs an address such as http://127.0.0.1:8080, got '" + o.server + "'";
        return r;
      }
    } else if (a == "--press") {
      if (!value(v)) return r;
      engine::ScriptedInput::Press p;
      if (!SplitAtFrame(v, p.name, p.frame)) {
        r.error = "--press needs NAME@FRAME with a frame from 1, got '" + v + "'";
        return r;
      }
      o.presses.push_back(std::move(p));
    } else if (a == "--type") {
      if (!value(v)) return r;
      engine::ScriptedInput::Press p;
      p.typing = true;
      std::string what;
      const bool framed = SplitAtFrame(v, what, p.frame);
      const auto eq = what.find('=');
      if (!framed || eq == std::string::npos || eq == 0) {
        r.error = "--type needs NAME=TEXT@FRAME with a frame from 1, got '" + v + "'";
        return r;
      }
      p.name = what.substr(0, eq);
      p.text = what.substr(eq + 1);
      o.presses.push_back(std::move(p));
    } else {
      r.error = "unknown option '" + a + "'";
      return r;
    }
  }
  if (o.boss >= 0 && o.level != 0 && o.level != 4 && o.level != 8) {
    r.error = "--boss goes with --level 4 or 8 only (the boss slots), got --level " + std::to_string(o.level);
    return r;
  }
  if (o.campaign && !o.autoplay) r.error = "--campaign needs --autoplay (the pilot that plays on)";
  if (!o.screenshot.empty() && !o.frames) r.error = "--screenshot needs --frames N (the frame to save)";
  // A replay brings its own seed, slot and switches.
  if (!o.replay.empty()) {
    if (o.level) r.error = "--replay cannot be combined with --level";
    if (o.autoplay) r.error = "--replay cannot be combined with --autoplay";
    if (o.invulnerable) r.error = "--replay cannot be combined with --invulnerable";
    if (!o.ads.empty()) r.error = "--replay cannot be combined with --ads";
    if (o.seedGiven) r.error = "--replay cannot be combined with --seed";
    if (!o.presses.empty()) r.error = "--replay cannot be combined with --press or --type";
    if (o.boss >= 0) r.error = "--replay cannot be combined with --boss";
    if (o.weekday) r.error = "--replay cannot be combined with --weekday";
    if (!o.server.empty()) r.error = "--replay cannot be combined with --server";
  }
  return r;
}

}  // namespace app
