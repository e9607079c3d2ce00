// Kills the game with SIGKILL while it writes its save, many times, and checks after each kill
// that the save still loads, holds one of the states the game wrote, and that the next run leaves
// no temporary file behind. Built and run by tools/kill_test.sh.
//
//   kill_test GAME WORK_DIR TRIALS SEED
//
// A reference run first records every state the game writes (the game is deterministic, so each
// trial writes the same ones). Each trial starts from the same save, waits for the game to create
// the temporary file of a chosen write (inotify), waits a random time up to a little more than a
// write takes, and kills it.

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
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const std::string kSave = "BubbleSiegeSave.save";
// Slot 1 with the pilot: the first write half a second in, and the win's (at frame 4337 with seed
// 7 from the starting save), which changes the state.
const std::vector<std::string> kPlayArgs = {"--headless", "--level", "1",      "--seed",   "7",    "--autoplay",
                                            "--invulnerable", "--ads", "none", "--frames", "4500"};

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

bool IsTemp(const std::string& name) { return name.starts_with(kSave + ".tmp-"); }

// Watches a data folder for the start (temp file created) and end (renamed over the save) of writes.
class WriteWatch {
 public:
  explicit WriteWatch(const fs::path& dir) : fd_(::inotify_init1(IN_CLOEXEC)) {
    ::inotify_add_watch(fd_, dir.c_str(), IN_CREATE | IN_MOVED_TO);
  }
  ~WriteWatch() { ::close(fd_); }
  enum class Kind { Begun, Done, Quiet };
  // Blocks until the next write event, or returns Quiet after `timeoutMs`.
  Kind Next(int timeoutMs) {
    while (true) {
      if (pending_.empty() && !Fill(timeoutMs)) return Kind::Quiet;
      const auto [mask, name] = pending_.front();
      pending_.erase(pending_.begin());
      if ((mask & IN_CREATE) && IsTemp(name)) return Kind::Begun;
      if ((mask & IN_MOVED_TO) && name == kSave) return Kind::Done;
    }
  }

 private:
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
      pending_.push_back({ev->mask, ev->len ? std::string(ev->name) : std::string()});
      at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
    }
    return true;
  }
  int fd_;
  std::vector<std::pair<std::uint32_t, std::string>> pending_;
};

std::vector<std::string> TempsIn(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (IsTemp(e.path().filename().string())) out.push_back(e.path().filename().string());
  return out;
}

bool AnySetAside(const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".unreadable-") != std::string::npos) return true;
  return false;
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
  const std::string initial = ReadAll(init / kSave);
  if (initial.empty()) {
    std::fprintf(stderr, "the game wrote no save in %s\n", init.c_str());
    return 1;
  }

  // Reference run: every state written, and how long a write takes.
  const fs::path ref = work / "ref";
  fs::create_directories(ref);
  fs::copy_file(init / kSave, ref / kSave);
  std::vector<std::string> states{initial};
  double longestWriteUs = 0;
  int writes = 0;
  {
    WriteWatch watch(ref);
    const pid_t pid = Start(game, ref, kPlayArgs, log.c_str());
    Clock::time_point begun;
    for (WriteWatch::Kind k; (k = watch.Next(5000)) != WriteWatch::Kind::Quiet;) {
      if (k == WriteWatch::Kind::Begun) {
        begun = Clock::now();
        ++writes;
      } else {
        longestWriteUs = std::max(longestWriteUs, std::chrono::duration<double, std::micro>(Clock::now() - begun).count());
        const std::string s = ReadAll(ref / kSave);
        if (std::find(states.begin(), states.end(), s) == states.end()) states.push_back(s);
      }
    }
    Wait(pid);
  }
  if (writes == 0) {
    std::fprintf(stderr, "the reference run wrote nothing\n");
    return 1;
  }
  const int maxDelayUs = std::max(200, static_cast<int>(longestWriteUs * 1.5));
  std::printf("reference run: %d writes, %zu distinct states, longest write %.0f us; kills up to %d us after a write begins\n",
              writes, states.size(), longestWriteUs, maxDelayUs);

  // Rows of the table: where the kill landed.
  std::map<std::string, std::map<std::string, int>> table;
  int failures = 0;
  for (int t = 1; t <= trials; ++t) {
    const fs::path dir = work / "trial";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(init / kSave, dir / kSave);
    const int target = std::uniform_int_distribution<int>(1, writes)(random);
    const int delayUs = std::uniform_int_distribution<int>(0, maxDelayUs)(random);

    std::string landed;
    {
      WriteWatch watch(dir);
      const pid_t pid = Start(game, dir, kPlayArgs, log.c_str());
      int seen = 0;
      bool killed = false;
      for (WriteWatch::Kind k; (k = watch.Next(5000)) != WriteWatch::Kind::Quiet;) {
        if (k != WriteWatch::Kind::Begun || ++seen < target) continue;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        ::kill(pid, SIGKILL);
        killed = true;
        break;
      }
      Wait(pid);
      const auto temps = TempsIn(dir);
      if (!killed) {
        landed = "game ended before the write";
      } else if (temps.empty()) {
        landed = "after the rename";
      } else {
        const auto size = fs::file_size(dir / temps.front());
        landed = size == 0 ? "temp file created, empty" : size < initial.size() / 2 ? "temp file partly written" : "temp file written, not renamed";
      }
    }
    auto& row = table[landed];
    ++row["kills"];
    const std::string held = ReadAll(dir / kSave);
    const auto state = std::find(states.begin(), states.end(), held);
    if (state == states.end()) {
      ++row["FAIL: save is none of the states"];
    } else {
      ++row[state == states.begin() ? "save = state before" : "save = a later state"];
    }
    if (!TempsIn(dir).empty()) ++row["temp left by the kill"];

    // The next run loads it, clears the temp file and sets nothing aside.
    const std::string loadLog = (work / "load.out").string();
    Wait(Start(game, dir, {"--headless", "--frames", "2", "--ads", "none"}, loadLog.c_str()));
    const std::string out = ReadAll(loadLog);
    const bool loaded = out.find("Loaded") != std::string::npos && out.find("could not") == std::string::npos;
    const bool clean = TempsIn(dir).empty() && !AnySetAside(dir) && ReadAll(dir / kSave) == held;
    if (!loaded) ++row["FAIL: next run did not load it"];
    if (!clean) ++row["FAIL: temp file or set-aside copy after the next run"];
    if (state == states.end() || !loaded || !clean) {
      ++failures;
      fs::copy(dir, work / ("failed-" + std::to_string(t)), fs::copy_options::recursive);
    }
  }

  std::vector<std::string> columns = {"kills", "save = state before", "save = a later state", "temp left by the kill"};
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
  std::printf("\n\n%d of %d trials failed; after every kill the next run loaded the save and left no temp file: %s\n",
              failures, trials, failures ? "NO" : "yes");
  return failures ? 1 : 0;
}
