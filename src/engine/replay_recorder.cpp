#include "engine/replay_recorder.h"

namespace engine {

ReplayRecorder::ReplayRecorder(Engine& engine) : engine_(engine), services_(engine) {
  engine.onInputFinal = [this](Engine& e) {
    if (!take_ || take_->cut) return;
    if (take_->frames.size() >= maxFrames) {
      take_->cut = true;
      services_.RecordInto(nullptr);
      if (onCut) onCut(*take_);
      return;
    }
    take_->frames.push_back(CaptureFrame(e.input, e.FrameSeconds(), e.FrameSuspended()));
    if (onFrame) onFrame(*take_);
  };
}

ReplayRecorder::~ReplayRecorder() {
  services_.RecordInto(nullptr);
  engine_.onInputFinal = nullptr;
}

void ReplayRecorder::Begin(const std::string& scene) {
  take_.emplace();
  Replay& r = *take_;
  r.scene = scene;
  r.clock = engine_.GetClock();
  r.random = engine_.random.GetState();
  r.screenWidth = engine_.input.screenWidth;
  r.screenHeight = engine_.input.screenHeight;
  services_.RecordInto(&r);
}

std::optional<Replay> ReplayRecorder::End() {
  // The services write through a pointer into take_, so they are detached before it is moved away.
  services_.RecordInto(nullptr);
  std::optional<Replay> done = std::move(take_);
  // A moved-from optional still counts as filled; without the reset Recording() would stay true.
  take_.reset();
  return done;
}

ReplayPlayer::ReplayPlayer(Engine& engine, const Replay& replay)
    : engine_(engine), replay_(replay), services_(engine, replay) {
  engine.onInputFinal = [this](Engine& e) {
    // Step advances next_ before running the frame, so the one in play is next_ - 1.
    if (next_ > 0 && next_ <= replay_.frames.size()) ApplyFrame(replay_.frames[next_ - 1], e.input);
  };
}

ReplayPlayer::~ReplayPlayer() { engine_.onInputFinal = nullptr; }

void ReplayPlayer::Begin() {
  engine_.SetClock(replay_.clock);
  engine_.random.SetState(replay_.random);
  engine_.input.screenWidth = replay_.screenWidth;
  engine_.input.screenHeight = replay_.screenHeight;
}

void ReplayPlayer::Step() {
  if (Finished()) return;
  const ReplayFrame& f = replay_.frames[next_++];
  // The recording says when a platform screen held the game, whoever put it up.
  engine_.SetSuspended(f.suspended);
  engine_.Frame(f.dt);
}

}  // namespace engine
