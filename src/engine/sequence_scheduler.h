#pragma once
// Runs timed sequences: resumes them when their wait is over, in a reproducible order.

#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/recycling_pool.h"
#include "engine/sequence.h"

namespace engine {

class Behaviour;
struct TimeState;

class SequenceScheduler {
 public:
  explicit SequenceScheduler(const TimeState& time) : time_(time) {}
  ~SequenceScheduler();
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  // Runs the sequence at once up to its first wait. Returns 0 when it finished without waiting.
  SequenceId Start(Behaviour* owner, Sequence sequence);
  void Stop(SequenceId id);
  void StopAll(const Behaviour* owner);
  bool IsRunning(SequenceId id) const;
  std::size_t Count() const { return entries_.size(); }

  // Resumes every sequence whose wait is over: by due time, then by the order the waits began.
  void ResumeDue();

  // Called by the awaiter.
  void Suspend(SequenceId id, double seconds, WaitClock clock);

 private:
  struct Entry {
    Behaviour* owner;
    Sequence::Handle handle;
    std::uint64_t waitOrder = 0;  // 0 while not waiting
    bool cancelled = false;
    bool running = false;
  };
  struct Due {
    double due;
    std::uint64_t waitOrder;
    SequenceId id;
    int clock;  // 0 scaled, 1 real, 2 next frame
    bool operator>(const Due& o) const {
      if (due != o.due) return due > o.due;
      return waitOrder > o.waitOrder;
    }
  };

  void Resume(SequenceId id);
  void Finish(SequenceId id);

  const TimeState& time_;
  // Its nodes come and go with the sequences, so they are recycled like the sequences' frames.
  std::unordered_map<SequenceId, Entry, std::hash<SequenceId>, std::equal_to<SequenceId>,
                     RecyclingAllocator<std::pair<const SequenceId, Entry>>>
      entries_;
  std::priority_queue<Due, std::vector<Due>, std::greater<Due>> queues_[3];
  std::vector<Due> due_;  // kept between frames so a frame's resumes allocate nothing
  SequenceId nextId_ = 1;
  std::uint64_t nextWaitOrder_ = 1;
};

}  // namespace engine
