#pragma once
// Stand-ins for the device services around a recorded battle. While recording, each forwards to
// the real service and notes its answers; while replaying, each gives the noted answers back in
// order, so the battle sees exactly what it saw, and the real services are never touched (no
// advert shown, no score reported).

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/replay.h"
#include "engine/services.h"
#include "engine/ui/advert_overlay.h"

namespace engine {

// Puts stand-ins into the engine's advertising, game services, network and clock, and the
// services it found back when it goes.
class ServiceSwap {
 public:
  ServiceSwap(Engine& engine, IAdvertising* a, IGameServices* g, INetwork* n, IClock* c);
  ~ServiceSwap();
  ServiceSwap(const ServiceSwap&) = delete;
  ServiceSwap& operator=(const ServiceSwap&) = delete;

 private:
  Services& services_;
  IAdvertising* advertising_;
  IGameServices* gameServices_;
  INetwork* network_;
  IClock* clock_;
};

// Notes what the wrapped services answer, into whichever replay is being recorded (none: just
// forwards). Installs itself into the engine's services and puts the real ones back when it goes.
class ServiceRecorder {
 public:
  explicit ServiceRecorder(Engine& engine);
  ~ServiceRecorder();
  ServiceRecorder(const ServiceRecorder&) = delete;
  ServiceRecorder& operator=(const ServiceRecorder&) = delete;

  void RecordInto(Replay* replay) { sink_ = replay; }

 private:
  class Advertising;
  class GameServices;
  class Network;
  class Clock;
  Replay* sink_ = nullptr;
  std::unique_ptr<Advertising> advertising_;
  std::unique_ptr<GameServices> gameServices_;
  std::unique_ptr<Network> network_;
  std::unique_ptr<Clock> clock_;
  ServiceSwap swap_;  // last: the real services are back before the stand-ins go
};

// Gives one replay's answers back. `OutOfStep` turns true when the battle asks something the
// recording never answered: the replay no longer shows the recorded game.
class ServicePlayback {
 public:
  ServicePlayback(Engine& engine, const Replay& replay);
  ~ServicePlayback();
  ServicePlayback(const ServicePlayback&) = delete;
  ServicePlayback& operator=(const ServicePlayback&) = delete;

  bool OutOfStep() const { return outOfStep_; }

 private:
  class Advertising;
  class GameServices;
  class Network;
  class Clock;
  bool outOfStep_ = false;
  std::unique_ptr<Advertising> advertising_;
  std::unique_ptr<GameServices> gameServices_;
  std::unique_ptr<Network> network_;
  std::unique_ptr<Clock> clock_;
  ServiceSwap swap_;  // last: the real services are back before the stand-ins go
};

}  // namespace engine
