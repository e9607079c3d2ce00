#pragma once
// Records takes: from the moment a scene is about to be built, every frame's time and input as
// the frame reads it, and the device services' answers. The game decides which scenes are
// worth a take and what else a take needs to start again.

#include <optional>

#include "engine/replay.h"
#include "engine/replay_services.h"

namespace engine {

class ReplayRecorder {
 public:
  // Takes over the engine's input-final hook and wraps its services until it goes.
  explicit ReplayRecorder(Engine& engine);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // Starts a take of `scene` from the engine's present clocks and random state (call it before
  // the scene is built). A take already running is dropped.
  void Begin(const std::string& scene);
  bool Recording() const { return take_.has_value(); }
  Replay& Take() { return *take_; }
  // Ends the take and hands it over.
  std::optional<Replay> End();
  // Called after every recorded frame's input is taken.
  std::function<void(Replay&)> onFrame;
  // A take stops at this many frames: it is marked cut, and neither its frames nor the
  // services' answers grow any more. Called once then.
  std::size_t maxFrames = kMaxReplayFrames;
  std::function<void(Replay&)> onCut;

 private:
  Engine& engine_;
  ServiceRecorder services_;
  std::optional<Replay> take_;
};

// Plays one replay into an engine: the recorded frame times and input, the services' answers.
class ReplayPlayer {
 public:
  ReplayPlayer(Engine& engine, const Replay& replay);
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Puts the clocks, the random state and the screen size where the take began. The caller then
  // restores the game's own starting values and loads the scene.
  void Begin();
  bool Finished() const { return next_ >= replay_.frames.size(); }
  // Runs the next recorded frame.
  void Step();
  std::size_t FramesPlayed() const { return next_; }
  // The battle asked something the recording never answered.
  bool OutOfStep() const { return services_.OutOfStep(); }

 private:
  Engine& engine_;
  const Replay& replay_;
  ServicePlayback services_;
  std::size_t next_ = 0;
};

}  // namespace engine
