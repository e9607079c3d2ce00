/*
 * Collects update and draw times per frame and condenses them into one summary line. Every sample
 * is kept, since the percentile needs them all, so memory grows with the length of the run.
 */
#include "engine/frame_stats.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace engine {

void FrameStats::AddUpdate(double seconds, std::size_t liveObjects) {
  updates_.push_back(static_cast<float>(seconds * 1000.0));
  peakObjects_ = std::max(peakObjects_, liveObjects);
}

void FrameStats::AddDraw(double seconds) { draws_.push_back(static_cast<float>(seconds * 1000.0)); }

double FrameStats::Mean(const std::vector<float>& samplesMs) {
  if (samplesMs.empty()) return 0;
  return std::accumulate(samplesMs.begin(), samplesMs.end(), 0.0) / static_cast<double>(samplesMs.size());
}

// Takes a copy because nth_element reorders its input.
double FrameStats::P99(std::vector<float> samplesMs) {
  if (samplesMs.empty()) return 0;
  // Rank ceil(0.99 n), counted from 1.
  const std::size_t rank = (samplesMs.size() * 99 + 99) / 100;
  auto at = samplesMs.begin() + static_cast<std::ptrdiff_t>(rank - 1);
  std::nth_element(samplesMs.begin(), at, samplesMs.end());
  return *at;
}

std::string FrameStats::Line(double gameSeconds, double wallSeconds) const {
  char buf[320];
  int n = std::snprintf(buf, sizeof buf, "stats: frames %llu, update mean %.3f ms p99 %.3f ms",
                        static_cast<unsigned long long>(Frames()), MeanUpdateMs(), P99UpdateMs());
  // snprintf returns the length it wanted, so n must be checked before it serves as an offset.
  if (!draws_.empty() && n > 0 && static_cast<std::size_t>(n) < sizeof buf)
    n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), ", draw mean %.3f ms p99 %.3f ms",
                       MeanDrawMs(), P99DrawMs());
  if (n > 0 && static_cast<std::size_t>(n) < sizeof buf) {
    // A wall time of zero reports speed 0 instead of dividing.
    const double speed = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n),
                  ", peak objects %zu, %.1f s of game in %.2f s (%.0fx real time)", peakObjects_, gameSeconds,
                  wallSeconds, speed);
  }
  return buf;
}

}  // namespace engine
