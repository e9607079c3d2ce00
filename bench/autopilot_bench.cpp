// The pilot's choice of spot against the number of things on screen: the cost should grow in
// step with them, not with their square.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/random.h"
#include "game/dev/autopilot.h"

namespace {

// Bubbles all over the field, a fifth of them still, the rest drifting or falling.
std::vector<Autopilot::Sighting> Crowd(int count) {
  engine::Random r(3);
  std::vector<Autopilot::Sighting> seen;
  for (int i = 0; i < count; ++i) {
    Autopilot::Sighting s;
    s.position = {r.Range(-5.6f, 5.6f), r.Range(-10.0f, 10.0f)};
    if (i % 5 != 0) s.velocity = {r.Range(-4.0f, 4.0f), r.Range(-8.0f, 4.0f)};
    s.radius = r.Range(0.2f, 1.2f);
    s.target = true;
    seen.push_back(s);
  }
  return seen;
}

void BM_AutopilotChooseSpot(benchmark::State& state) {
  const std::vector<Autopilot::Sighting> seen = Crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Autopilot::ChooseSpot({0, -8}, seen));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AutopilotChooseSpot)->RangeMultiplier(4)->Range(25, 1600)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
