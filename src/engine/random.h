#pragma once
// The one seeded generator behind every random draw, so a seed replays a game exactly.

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

 private:
  std::uint64_t s_[4] = {};
};

}  // namespace engine
