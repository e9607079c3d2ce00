// Kills the game with SIGKILL while it writes one of its files, many times, and checks after
// each kill that nothing the player had is lost and nothing is left behind. Built and run by
// tools/kill_test.sh.
//
//   kill_test GAME WORK_DIR TRIALS SEED
//
// The files: the save, its last good copy, the leaderboard, the replays and (with a DISPLAY)
// the screenshots. A reference run of each scenario first records every state of the save, the
// copy and the board it writes (the game is deterministic, so each trial writes the same ones).
// Each trial starts from the same files, waits for the game to create the temporary file of a
// chosen write (inotify), waits a random time up to a little more than that write takes, and
// kills it. Then: the save and the copy each hold a state the game wrote, the board too, a
// replay or screenshot is whole; the next start loads the save, sets nothing aside and leaves no
// temporary file in any of the game's folders.

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const std::string kSave = "BubbleSiegeSave.save";
const std::string kCopy = kSave + ".last-good";
const std::string kBoard = "leaderboard.txt";
const std::vector<std::string> kFolders = {"", "replays", "screenshots"};

// Where a write goes, by the name of its temporary file "<file>.tmp-<pid>" and its folder.
std::string KindOf(const std::string& folder, const std::string& temp) {
  const std::string file = temp.substr(0, temp.rfind(".tmp-"));
  if (folder == "replays") return "replay";
  if (folder == "screenshots") return "screenshot";
  if (file == kSave) return "save";
  if (file == kCopy) return "last good copy";
  if (file == kBoard) return "board";
  return "other: " + file;
}

struct Scenario {
  const char* name;
  std::vector<std::string> args;
  bool window;
};

// From the menu the pilot signs in, plays slot 1 to its first win (the board is written), goes
// on to slot 2 (the first replay is written) and the run ends in it (the second). In a window a
// short run saves its last frame as a screenshot (runs start in their data folder).
const std::vector<Scenario> kScenarios = {
    {"campaign", {"--headless", "--autoplay", "--campaign", "--invulnerable", "--ads", "none", "--seed", "7",
                  "--frames", "5600"}, false},
    {"window", {"--ads", "none", "--seed", "7", "--frames", "100", "--screenshot", "screenshots/shot.png"}, true},
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

pid_t Start(const std::string& game, const fs::path& data, std::vector<std::string> args, const char* out) {
  args.insert(args.begin(), game);
  args.push_back("--data-dir");
  args.push_back(data.string());
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (::chdir(data.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

bool IsTemp(const std::string& name) { return name.find(".tmp-") != std::string::npos; }

// Watches the game's folders for the start (a temporary file created) and end (a file renamed
// into place) of writes.
class WriteWatch {
 public:
  explicit WriteWatch(const fs::path& dir) : fd_(::inotify_init1(IN_CLOEXEC)) {
    for (const std::string& f : kFolders) folders_[::inotify_add_watch(fd_, (dir / f).c_str(), IN_CREATE | IN_MOVED_TO)] = f;
  }
  ~WriteWatch() { ::close(fd_); }
  struct Event {
    enum class Kind { Begun, Done, Quiet } kind = Kind::Quiet;
    std::string what;  // the kind of file, for Begun
  };
  // Blocks until the next write event, or returns Quiet after `timeoutMs`.
  Event Next(int timeoutMs) {
    while (true) {
      if (pending_.empty() && !Fill(timeoutMs)) return {};
      const Raw e = pending_.front();
      pending_.erase(pending_.begin());
      if ((e.mask & IN_CREATE) && IsTemp(e.name)) return {Event::Kind::Begun, KindOf(e.folder, e.name)};
      if ((e.mask & IN_MOVED_TO) && !IsTemp(e.name)) return {Event::Kind::Done, {}};
    }
  }

 private:
  struct Raw {
    std::uint32_t mask;
    std::string folder, name;
  };
  bool Fill(int timeoutMs) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(fd_, &set);
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    if (::select(fd_ + 1, &set, nullptr, nullptr, &tv) <= 0) return false;
    alignas(inotify_event) char buf[4096];
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    for (ssize_t at = 0; at < n;) {
      const auto* ev = reinterpret_cast<const inotify_event*>(buf + at);
      pending_.push_back({ev->mask, folders_[ev->wd], ev->len ? std::string(ev->name) : std::string()});
      at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
    }
    return true;
  }
  int fd_;
  std::map<int, std::string> folders_;
  std::vector<Raw> pending_;
};

std::vector<fs::path> Matching(const fs::path& dir, bool (*pick)(const std::string&)) {
  std::vector<fs::path> out;
  for (const std::string& f : kFolders)
    for (const auto& e : fs::directory_iterator(dir / f))
      if (e.is_regular_file() && pick(e.path().filename().string())) out.push_back(e.path());
  return out;
}
std::vector<fs::path> Temps(const fs::path& dir) { return Matching(dir, IsTemp); }
bool AnySetAside(const fs::path& dir) {
  return !Matching(dir, [](const std::string& n) { return n.find(".unreadable-") != std::string::npos; }).empty();
}

bool WholePng(const std::string& bytes) {
  static const std::string kEnd("IEND\xae\x42\x60\x82", 8);
  return bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.ends_with(kEnd);
}

// The files a trial starts from: the save of a new game, nothing else.
void Prepare(const fs::path& dir, const fs::path& initSave) {
  fs::remove_all(dir);
  for (const std::string& f : kFolders) fs::create_directories(dir / f);
  fs::copy_file(initSave, dir / kSave);
}

// Every state of the save, the copy and the board a run writes, and its longest write.
struct Reference {
  std::map<std::string, std::set<std::string>> states;  // by file name
  std::vector<std::string> writes;                      // the kind of each write, in order
  double longestWriteUs = 0;
};

Reference Record(const std::string& game, const fs::path& dir, const fs::path& initSave, const Scenario& s,
                 const std::string& log) {
  Reference ref;
  Prepare(dir, initSave);
  for (const std::string& f : {kSave, kCopy, kBoard}) ref.states[f].insert(ReadAll(dir / f));
  WriteWatch watch(dir);
  const pid_t pid = Start(game, dir, s.args, log.c_str());
  Clock::time_point begun;
  for (WriteWatch::Event e; (e = watch.Next(10000)).kind != WriteWatch::Event::Kind::Quiet;) {
    if (e.kind == WriteWatch::Event::Kind::Begun) {
      begun = Clock::now();
      ref.writes.push_back(e.what);
    } else {
      ref.longestWriteUs =
          std::max(ref.longestWriteUs, std::chrono::duration<double, std::micro>(Clock::now() - begun).count());
      for (const std::string& f : {kSave, kCopy, kBoard}) ref.states[f].insert(ReadAll(dir / f));
    }
  }
  Wait(pid);
  return ref;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: kill_test GAME WORK_DIR TRIALS SEED\n");
    return 2;
  }
  const std::string game = argv[1];
  const fs::path work = argv[2];
  const int trials = std::atoi(argv[3]);
  std::mt19937 random(static_cast<unsigned>(std::atoi(argv[4])));
  fs::remove_all(work);
  fs::create_directories(work);
  const std::string log = (work / "game.out").string();

  // The starting save: a new game's.
  const fs::path init = work / "init";
  fs::create_directories(init);
  Wait(Start(game, init, {"--headless", "--frames", "60"}, log.c_str()));
  const fs::path initSave = init / kSave;
  if (ReadAll(initSave).empty()) {
    std::fprintf(stderr, "the game wrote no save in %s\n", init.c_str());
    return 1;
  }

  const fs::path dir = work / "trial";
  fs::create_directories(work / "replay-data");
  std::vector<Scenario> scenarios;
  std::vector<Reference> refs;
  for (const Scenario& s : kScenarios) {
    if (s.window && !std::getenv("DISPLAY")) {
      std::printf("%s: skipped, no DISPLAY for its window\n", s.name);
      continue;
    }
    Reference ref = Record(game, work / "ref", initSave, s, log);
    if (ref.writes.empty()) {
      std::fprintf(stderr, "the %s reference run wrote nothing\n", s.name);
      return 1;
    }
    std::map<std::string, int> count;
    for (const std::string& w : ref.writes) ++count[w];
    std::printf("%s reference run: %zu writes (", s.name, ref.writes.size());
    for (const auto& [what, n] : count) std::printf(" %s %d", what.c_str(), n);
    std::printf(" ), longest write %.0f us\n", ref.longestWriteUs);
    scenarios.push_back(s);
    refs.push_back(std::move(ref));
  }

  // Rows of the table: which write the kill landed in, and where in it.
  std::map<std::string, std::map<std::string, int>> table;
  int failures = 0, kills = 0;
  for (int t = 1; t <= trials; ++t) {
    // One trial in six goes to the window's short run, when there is one.
    const std::size_t sc = scenarios.size() > 1 && t % 6 == 0 ? 1 : 0;
    const Scenario& s = scenarios[sc];
    const Reference& ref = refs[sc];
    Prepare(dir, initSave);
    const int target = std::uniform_int_distribution<int>(1, static_cast<int>(ref.writes.size()))(random);
    const int maxDelayUs = std::max(200, static_cast<int>(ref.longestWriteUs * 1.5));
    const int delayUs = std::uniform_int_distribution<int>(0, maxDelayUs)(random);

    std::string landed;
    {
      WriteWatch watch(dir);
      const pid_t pid = Start(game, dir, s.args, log.c_str());
      int seen = 0;
      std::string what;
      for (WriteWatch::Event e; (e = watch.Next(10000)).kind != WriteWatch::Event::Kind::Quiet;) {
        if (e.kind != WriteWatch::Event::Kind::Begun || ++seen < target) continue;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        ::kill(pid, SIGKILL);
        what = e.what;
        break;
      }
      Wait(pid);
      const auto temps = Temps(dir);
      if (what.empty()) {
        landed = "game ended before the write";
      } else {
        ++kills;
        landed = what + (temps.empty() ? ": after the rename"
                         : fs::file_size(temps.front()) == 0 ? ": temp file created, empty"
                                                             : ": temp file being written or not renamed");
      }
    }
    auto& row = table[landed];
    ++row["kills"];
    bool failed = false;
    const auto fail = [&](const std::string& why) {
      ++row["FAIL: " + why];
      failed = true;
    };
    // Every kept file is a state the game wrote, or whole.
    for (const std::string& f : {kSave, kCopy, kBoard})
      if (!ref.states.at(f).count(ReadAll(dir / f))) fail(f + " is none of the states written");
    if (!Temps(dir).empty()) ++row["temp left by the kill"];
    for (const auto& e : fs::directory_iterator(dir / "screenshots"))
      if (!IsTemp(e.path().filename().string()) && !WholePng(ReadAll(e.path()))) fail("a screenshot is not whole");

    // The next start loads the save, clears the temporary files and sets nothing aside; a
    // replay that is there plays.
    const std::string loadLog = (work / "load.out").string();
    Wait(Start(game, dir, {"--headless", "--frames", "2", "--ads", "none"}, loadLog.c_str()));
    const std::string out = ReadAll(loadLog);
    if (out.find("Loaded") == std::string::npos || out.find("could not") != std::string::npos)
      fail("next run did not load the save");
    if (!Temps(dir).empty()) fail("temp file after the next run");
    if (AnySetAside(dir)) fail("a file set aside by the next run");
    for (const auto& e : fs::directory_iterator(dir / "replays")) {
      if (IsTemp(e.path().filename().string())) continue;
      const pid_t pid = Start(game, work / "replay-data", {"--headless", "--frames", "1", "--replay", e.path().string()},
                              (work / "replay.out").c_str());
      const int status = Wait(pid);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("a replay does not play");
    }
    if (failed) {
      ++failures;
      fs::copy(dir, work / ("failed-" + std::to_string(t)), fs::copy_options::recursive);
    }
  }

  std::vector<std::string> columns = {"kills", "temp left by the kill"};
  for (const auto& [landed, row] : table)
    for (const auto& [col, n] : row)
      if (std::find(columns.begin(), columns.end(), col) == columns.end()) columns.push_back(col);
  std::printf("\n| kill landed |");
  for (const auto& c : columns) std::printf(" %s |", c.c_str());
  std::printf("\n|---|");
  for (std::size_t i = 0; i < columns.size(); ++i) std::printf("---|");
  std::printf("\n");
  std::map<std::string, int> total;
  for (const auto& [landed, row] : table) {
    std::printf("| %s |", landed.c_str());
    for (const auto& c : columns) {
      const auto it = row.find(c);
      const int n = it == row.end() ? 0 : it->second;
      total[c] += n;
      std::printf(" %d |", n);
    }
    std::printf("\n");
  }
  std::printf("| all |");
  for (const auto& c : columns) std::printf(" %d |", total[c]);
  std::printf("\n\n%d kills in %d trials; %d failed. After every kill the files held states the game wrote, the next "
              "start loaded the save and left no temporary file: %s\n",
              kills, trials, failures, failures ? "NO" : "yes");
  return failures ? 1 : 0;
}
