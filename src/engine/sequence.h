#pragma once
// Timed sequences as C++20 coroutines: `co_await Wait(2)` pauses for two seconds of scaled time.
//
//   Sequence Blink() {
//     while (true) { co_await Wait(0.5); Toggle(); }
//   }
//   StartSequence(Blink());
//
// A sequence belongs to the behaviour that started it and ends with that behaviour's object.

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The browser build's older libc++ keeps coroutines under std::experimental.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace std
#endif
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/recycling_pool.h"

namespace engine {

class SequenceScheduler;
using SequenceId = std::uint64_t;

enum class WaitClock { Scaled, Real, NextFrame };

class Sequence {
 public:
  struct promise_type {
    SequenceScheduler* scheduler = nullptr;
    SequenceId id = 0;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    // Sequences start and end all the time (a blink per hit, a timer per contact): their frames
    // are recycled rather than taken from the heap each time.
    static void* operator new(std::size_t size) { return recycling_pool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { recycling_pool::Free(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

struct WaitAwaiter {
  double seconds;
  WaitClock clock;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

// Pause for `seconds` of scaled game time (stands still while the time scale is 0).
inline WaitAwaiter Wait(double seconds) { return {seconds, WaitClock::Scaled}; }
// Pause for `seconds` of real time (runs while the game is frozen).
inline WaitAwaiter WaitRealtime(double seconds) { return {seconds, WaitClock::Real}; }
// Pause until the next frame's sequence phase.
inline WaitAwaiter NextFrame() { return {0, WaitClock::NextFrame}; }

}  // namespace engine
