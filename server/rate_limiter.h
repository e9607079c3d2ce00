#pragma once
// Request rates per key (an address, a token): a bucket per key that fills at `perSecond` up to
// `burst`; a request takes one from it or is refused.

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace board {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}

  bool Allow(const std::string& key, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens;
    Clock::time_point at;
  };
  // Full buckets are forgotten when the table grows, so it stays as small as the busy keys.
  static constexpr std::size_t kForgetAbove = 100000;
  void ForgetFull(Clock::time_point now);

  double perSecond_, burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace board
