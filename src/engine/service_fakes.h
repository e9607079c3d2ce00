#pragma once
// Scriptable stand-ins for the device services, for tests and simulation runs.

#include "engine/services.h"

namespace engine {

class FakeClock : public IClock {
 public:
  explicit FakeClock(DayOfWeek d = DayOfWeek::Monday) : day(d) {}
  DayOfWeek Today() const override { return day; }
  DayOfWeek day;
};

class FakeNetwork : public INetwork {
 public:
  explicit FakeNetwork(NetworkReachability r = NetworkReachability::ReachableViaLocalAreaNetwork) : state(r) {}
  NetworkReachability Reachability() const override { return state; }
  NetworkReachability state;
};

class CountingVibration : public IVibration {
 public:
  void Vibrate() override { ++count; }
  int count = 0;
};

}  // namespace engine
