#pragma once
// AudioVariation: the audio's own random numbers, for the small differences between two plays
// of one sound. They never come from the game's seeded sequence, so a game plays and replays
// exactly the same with the sound on, off or missing.

#include <cstdint>

namespace engine {

class AudioVariation {
 public:
  explicit AudioVariation(std::uint64_t seed = 0x5eedf00dULL) : state_(seed) {}

  // One of `count` choices (0 … count - 1), never `last` again when there is another;
  // 0 when there is nothing to choose.
  int Pick(int count, int last = -1);

 private:
  std::uint64_t Next();
  std::uint64_t state_;
};

}  // namespace engine
