#pragma once
// The process's resident memory, for long runs that watch it stay flat.

#include <cstdint>

namespace platform {

// Resident set size in kilobytes, from /proc/self/statm; 0 where that cannot be read.
std::uint64_t ResidentMemoryKb();

}  // namespace platform
