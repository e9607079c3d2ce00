#include "engine/recycling_pool.h"

#include <array>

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

// A kept block holds the link to the next kept block of its size.
struct Kept {
  Kept* next;
};
static_assert(sizeof(Kept) <= kGrain);

std::array<Kept*, kLargestRecycled / kGrain + 1> kept{};

std::size_t Bucket(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargestRecycled) return ::operator new(size);
  const std::size_t b = Bucket(size);
  if (Kept* k = kept[b]) {
    BS_UNPOISON(k, b * kGrain);
    kept[b] = k->next;
    return k;
  }
  return ::operator new(b * kGrain);
}

void Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0) size = 1;
  if (size > kLargestRecycled) {
    ::operator delete(block);
    return;
  }
  const std::size_t b = Bucket(size);
  Kept* k = static_cast<Kept*>(block);
  k->next = kept[b];
  kept[b] = k;
  // A kept block is still the program's memory, so the sanitizer would not see a late use of it:
  // poisoned, such a use is reported as it would be after a real free.
  BS_POISON(k, b * kGrain);
}

}  // namespace engine::recycling_pool
