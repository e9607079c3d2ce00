#pragma once
// Heap allocations made by this process so far, and the bytes they hold. The benchmark binary replaces the global
// operator new to count them; the game itself never does.

#include <cstdint>

namespace bench {

std::uint64_t HeapAllocations();
// Bytes held through operator new now, and the most held at once since the last ResetHeapPeak.
std::uint64_t HeapBytesInUse();
std::uint64_t HeapPeakBytes();
void ResetHeapPeak();

}  // namespace bench
