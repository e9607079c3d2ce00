#include "engine/audio_variation.h"

namespace engine {

std::uint64_t AudioVariation::Next() {
  // SplitMix64: small, fast and well mixed from any seed.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int AudioVariation::Pick(int count, int last) {
  if (count <= 1) return 0;
  const bool avoid = last >= 0 && last < count;
  const int choices = avoid ? count - 1 : count;
  int pick = static_cast<int>(Next() % static_cast<std::uint64_t>(choices));
  if (avoid && pick >= last) ++pick;
  return pick;
}

}  // namespace engine
