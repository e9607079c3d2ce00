#pragma once
// Heap allocations made by this process so far. The benchmark binary replaces the global
// operator new to count them; the game itself never does.

#include <cstdint>

namespace bench {

std::uint64_t HeapAllocations();

}  // namespace bench
