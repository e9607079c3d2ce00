#include "engine/recycling_pool.h"

#include <array>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BS_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BS_ASAN 1
#endif
#ifdef BS_ASAN
#include <sanitizer/asan_interface.h>
#define BS_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BS_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BS_POISON(p, n) ((void)(p), (void)(n))
#define BS_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::recycling_pool {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kSizes = kLargestRecycled / kGrain + 1;

// The kept blocks of each size. Their list lives apart from them, so a whole block can be
// poisoned and the leak checker still sees every kept block as held; the lists are never
// destroyed, since sequences may end after static destruction has begun.
std::array<std::vector<void*>, kSizes>& Kept() {
  static auto* kept = new std::array<std::vector<void*>, kSizes>();
  return *kept;
}

std::size_t Bucket(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargestRecycled) return ::operator new(size);
  const std::size_t b = Bucket(size);
  std::vector<void*>& kept = Kept()[b];
  if (kept.empty()) return ::operator new(b * kGrain);
  void* block = kept.back();
  kept.pop_back();
  BS_UNPOISON(block, b * kGrain);
  return block;
}

void Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0) size = 1;
  if (size > kLargestRecycled) {
    ::operator delete(block);
    return;
  }
  const std::size_t b = Bucket(size);
  try {
    Kept()[b].push_back(block);
  } catch (...) {
    ::operator delete(block);
    return;
  }
  // A kept block is still the program's memory, so the sanitizer would not see a late use of it:
  // poisoned, such a use is reported as it would be after a real free.
  BS_POISON(block, b * kGrain);
}

}  // namespace engine::recycling_pool
