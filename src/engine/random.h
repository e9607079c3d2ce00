#pragma once
// The one seeded generator behind every random draw, so a seed replays a game exactly.

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);

  // Integer in [min, max); never yields max. Returns min when the range is empty.
  int Range(int min, int max);
  // Float in [min, max]; either bound may come up.
  float Range(float min, float max);

  std::uint64_t NextU64();

  // The whole generator state, so a recorded run can resume the exact sequence.
  using State = std::array<std::uint64_t, 4>;
  State GetState() const { return {s_[0], s_[1], s_[2], s_[3]}; }
  void SetState(const State& s) {
    for (std::size_t i = 0; i < 4; ++i) s_[i] = s[i];
  }

 private:
  std::uint64_t s_[4] = {};
};

}  // namespace engine
