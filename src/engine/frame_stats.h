#pragma once
// Frame timings of a run (--stats): how long each frame's update and draw took, and the most
// objects alive at once. The engine fills it in when one is attached.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
 public:
  void AddUpdate(double seconds, std::size_t liveObjects);
  void AddDraw(double seconds);

  std::uint64_t Frames() const { return updates_.size(); }
  std::size_t PeakObjects() const { return peakObjects_; }
  // Mean and 99th percentile in milliseconds; 0 when nothing was recorded.
  double MeanUpdateMs() const { return Mean(updates_); }
  double P99UpdateMs() const { return P99(updates_); }
  double MeanDrawMs() const { return Mean(draws_); }
  double P99DrawMs() const { return P99(draws_); }

  // One line for the end of a run. `gameSeconds` of play took `wallSeconds` of real time.
  std::string Line(double gameSeconds, double wallSeconds) const;

  static double Mean(const std::vector<float>& samplesMs);
  // The smallest sample that at least 99 % of all samples do not exceed.
  static double P99(std::vector<float> samplesMs);

 private:
  std::vector<float> updates_, draws_;  // milliseconds
  std::size_t peakObjects_ = 0;
};

}  // namespace engine
