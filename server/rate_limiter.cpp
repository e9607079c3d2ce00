#include "rate_limiter.h"

#include <algorithm>

namespace board {

namespace {
double Seconds(RateLimiter::Clock::duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() > kForgetAbove) ForgetFull(now);
  auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
  Bucket& b = it->second;
  if (!fresh) {
    b.tokens = std::min(burst_, b.tokens + perSecond_ * Seconds(now - b.at));
    b.at = now;
  }
  if (b.tokens < 1) return false;
  b.tokens -= 1;
  return true;
}

void RateLimiter::ForgetFull(Clock::time_point now) {
  std::erase_if(buckets_, [&](const auto& kv) {
    return kv.second.tokens + perSecond_ * Seconds(now - kv.second.at) >= burst_;
  });
}

}  // namespace board
