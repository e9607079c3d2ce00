#pragma once
// RecyclingPool: small blocks given back are kept by size and handed out again, so what a battle
// makes and drops every few frames (sequence frames and their bookkeeping) stops reaching the
// heap once the battle has warmed up. Single-threaded, like the engine; the blocks it keeps are
// never returned to the system.

#include <cstddef>
#include <new>

namespace engine::recycling_pool {

// Blocks up to this size are recycled; larger ones go straight to the heap.
inline constexpr std::size_t kLargestRecycled = 1024;

void* Allocate(std::size_t size);
// `size` is the one given to Allocate.
void Free(void* block, std::size_t size) noexcept;

}  // namespace engine::recycling_pool

namespace engine {

// For node containers whose nodes come and go with the frames.
template <class T>
struct RecyclingAllocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;
  RecyclingAllocator() = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(recycling_pool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { recycling_pool::Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const RecyclingAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine
