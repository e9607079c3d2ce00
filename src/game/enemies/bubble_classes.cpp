/*
 * Maps a colour and size known only at run time to one of the compile-time bubble types, through a
 * constant table of adder functions.
 */
#include "game/enemies/bubble_classes.h"

#include <array>
#include <utility>

namespace {

using Adder = BubbleSc& (*)(engine::GameObject&);

template <int I>
BubbleSc& AddOf(engine::GameObject& obj) {
  return obj.AddComponent<BubbleScOf<static_cast<BubbleColour>(I / kBubbleLargest), I % kBubbleLargest + 1>>();
}

template <int... I>
constexpr std::array<Adder, sizeof...(I)> MakeAdders(std::integer_sequence<int, I...>) {
  return {&AddOf<I>...};
}

constexpr auto kAdders = MakeAdders(std::make_integer_sequence<int, kBubbleColourCount * kBubbleLargest>{});

}  // namespace

BubbleSc& AddBubbleSc(engine::GameObject& obj, BubbleColour colour, int size) {
  // Blue at size 3 gives 1 * 5 + 3 - 1 = 7, which AddOf<7> splits back into 7 / 5 = 1 and 7 % 5 +
  // 1 = 3. The index is unchecked, so size must be 1 to 5.
  return kAdders[static_cast<std::size_t>(static_cast<int>(colour) * kBubbleLargest + size - 1)](obj);
}
