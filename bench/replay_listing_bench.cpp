// What the Replays page and a tap on it cost: listing a folder of 1,000 ordinary replays or of
// crafted huge ones (the page reads headers only), and reading one replay in full.
//
// Counters: `list_ms` (one listing, the time the page's opening frame spends on it),
// `peak_MB` (the most heap held at once during it, over what was held before), `rows` (entries
// listed, readable or not).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "counting_allocator.h"
#include "engine/replay.h"
#include "game/state/build_settings.h"
#include "game/replay/replay_library.h"

namespace {

namespace fs = std::filesystem;

// A battle of `frames` frames with a finger held and moving, the save's text as its start.
engine::Replay Battle(std::uint32_t frames) {
  engine::Replay r;
  r.gameVersion = std::string(build_settings::kGameVersion);
  r.scene = "Scenes/Game";
  r.random = {1, 2, 3, 4};
  r.startState = {{"save", std::string(12000, 'x')}};
  r.title = "Slot 3";
  r.result = "won";
  r.score = 4521;
  r.recordedAt = 1766500000;
  r.frames.resize(frames);
  for (std::uint32_t i = 0; i < frames; ++i) {
    r.frames[i].dt = 1.0 / 60;
    r.frames[i].touches = {{0, {540.0f + static_cast<float>(i % 200), 1500}, engine::TouchPhase::Moved}};
  }
  return r;
}

// 22 million frames claimed, as the crafted files that froze the page did.
std::string CraftedHuge() {
  std::string file = engine::EncodeReplay(Battle(10));
  const std::size_t contentsAt = 20 + (static_cast<unsigned char>(file[12]) | static_cast<unsigned char>(file[13]) << 8);
  const std::uint64_t claimed = 22'000'000ull * 24;
  for (int i = 0; i < 8; ++i) file[contentsAt + i] = static_cast<char>(claimed >> (8 * i));
  return file;
}

class Folder {
 public:
  Folder(const std::string& bytes, int count) {
    std::string pattern = (fs::temp_directory_path() / "bs-bench-replays-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    fs::create_directories(dir_ + "/replays");
    for (int i = 0; i < count; ++i)
      std::ofstream(dir_ + "/replays/20260101-000000-" + std::to_string(i) + ".bsreplay", std::ios::binary) << bytes;
  }
  ~Folder() { fs::remove_all(dir_); }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

void Report(benchmark::State& state, double ms, std::uint64_t peakBytes, std::size_t rows) {
  state.counters["list_ms"] = ms;
  state.counters["peak_MB"] = static_cast<double>(peakBytes) / (1 << 20);
  state.counters["rows"] = static_cast<double>(rows);
}

void ListFolder(benchmark::State& state, const std::string& bytes, int count) {
  const Folder folder(bytes, count);
  double ms = 0;
  std::uint64_t peak = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::HeapBytesInUse();
    bench::ResetHeapPeak();
    const auto start = std::chrono::steady_clock::now();
    const auto entries = game::ListReplays(folder.dir());
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    peak = std::max(peak, bench::HeapPeakBytes() - before);
    rows = entries.size();
    benchmark::DoNotOptimize(entries.data());
  }
  Report(state, ms, peak, rows);
}

void BM_ListReplays_Ordinary1000(benchmark::State& state) { ListFolder(state, engine::EncodeReplay(Battle(5400)), 1000); }
void BM_ListReplays_CraftedHuge5(benchmark::State& state) { ListFolder(state, CraftedHuge(), 5); }

// A tap decodes the one replay in full: at the two-hour limit, and a crafted one refused unread.
void LoadOne(benchmark::State& state, const std::string& bytes) {
  const Folder folder(bytes, 1);
  const std::string path = game::ListReplays(folder.dir()).at(0).path;
  double ms = 0;
  std::uint64_t peak = 0;
  for (auto _ : state) {
    engine::Replay replay;
    std::string why;
    const std::uint64_t before = bench::HeapBytesInUse();
    bench::ResetHeapPeak();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(game::LoadReplay(path, replay, why));
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    peak = std::max(peak, bench::HeapPeakBytes() - before);
  }
  Report(state, ms, peak, 1);
}

void BM_LoadReplay_TwoHours(benchmark::State& state) { LoadOne(state, engine::EncodeReplay(Battle(engine::kMaxReplayFrames))); }
void BM_LoadReplay_CraftedHuge(benchmark::State& state) { LoadOne(state, CraftedHuge()); }

}  // namespace

BENCHMARK(BM_ListReplays_Ordinary1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListReplays_CraftedHuge5)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadReplay_TwoHours)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadReplay_CraftedHuge)->Unit(benchmark::kMillisecond)->Iterations(3);
