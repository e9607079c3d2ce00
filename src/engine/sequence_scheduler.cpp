#include "engine/sequence_scheduler.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/time_state.h"

namespace engine {

namespace {
// Accumulated frame times carry rounding error; a wait that is due within this is due.
constexpr double kDueEpsilon = 1e-7;
}  // namespace

void WaitAwaiter::await_suspend(Sequence::Handle h) { h.promise().scheduler->Suspend(h.promise().id, seconds, clock); }

SequenceScheduler::~SequenceScheduler() {
  for (auto& [id, e] : entries_) e.handle.destroy();
}

SequenceId SequenceScheduler::Start(Behaviour* owner, Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return 0;
  const SequenceId id = nextId_++;
  h.promise().scheduler = this;
  h.promise().id = id;
  entries_.emplace(id, Entry{owner, h});
  if (owner) {
    auto& ids = owner->sequenceIds_;
    if (ids.size() >= 32) std::erase_if(ids, [this](SequenceId old) { return !entries_.count(old); });
    ids.push_back(id);
  }
  Resume(id);
  return entries_.count(id) ? id : 0;
}

void SequenceScheduler::Resume(SequenceId id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  it->second.waitOrder = 0;
  it->second.running = true;
  Sequence::Handle h = it->second.handle;
  h.resume();
  // The map may have changed while it ran.
  it = entries_.find(id);
  if (it == entries_.end()) return;
  it->second.running = false;
  if (h.done() || it->second.cancelled) Finish(id);
}

void SequenceScheduler::Finish(SequenceId id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  it->second.handle.destroy();
  entries_.erase(it);
}

void SequenceScheduler::Suspend(SequenceId id, double seconds, WaitClock clock) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  it->second.waitOrder = nextWaitOrder_++;
  switch (clock) {
    case WaitClock::Scaled:
      queues_[0].push({time_.time + seconds, it->second.waitOrder, id, 0});
      break;
    case WaitClock::Real:
      queues_[1].push({time_.unscaledTime + seconds, it->second.waitOrder, id, 1});
      break;
    case WaitClock::NextFrame:
      queues_[2].push({static_cast<double>(time_.frameCount + 1), it->second.waitOrder, id, 2});
      break;
  }
}

void SequenceScheduler::Stop(SequenceId id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  if (it->second.running) {
    it->second.cancelled = true;  // destroyed once it suspends
  } else {
    Finish(id);
  }
}

void SequenceScheduler::StopAll(const Behaviour* owner) {
  if (!owner) return;
  for (SequenceId id : owner->sequenceIds_) Stop(id);
}

bool SequenceScheduler::IsRunning(SequenceId id) const {
  auto it = entries_.find(id);
  return it != entries_.end() && !it->second.cancelled;
}

void SequenceScheduler::ResumeDue() {
  const double now[3] = {time_.time + kDueEpsilon, time_.unscaledTime + kDueEpsilon,
                         static_cast<double>(time_.frameCount)};
  // Take what is due now; waits that begin while these run are left for a later frame.
  std::vector<Due> due = std::move(due_);
  due.clear();
  for (int q = 0; q < 3; ++q) {
    while (!queues_[q].empty() && queues_[q].top().due <= now[q]) {
      due.push_back(queues_[q].top());
      queues_[q].pop();
    }
  }
  // Wait orders are unique, so this order is total and a plain sort (which needs no buffer) gives
  // the same sequence as a stable one.
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    if (a.clock != b.clock) return a.clock < b.clock;
    if (a.due != b.due) return a.due < b.due;
    return a.waitOrder < b.waitOrder;
  });
  for (const Due& d : due) {
    auto it = entries_.find(d.id);
    // A stale queue item: the sequence was stopped, or is waiting on a newer wait.
    if (it == entries_.end() || it->second.cancelled || it->second.waitOrder != d.waitOrder) continue;
    Resume(d.id);
  }
  due_ = std::move(due);
}

}  // namespace engine
