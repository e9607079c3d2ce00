#pragma once
// Scriptable stand-ins for the device services, for tests and simulation runs.

#include <algorithm>
#include <string>
#include <vector>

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

// Adverts on demand: `ready` says whether one is there, Finish() ends the shown one.
class FakeAdvertising : public IAdvertising {
 public:
  void AddListener(IAdvertisingListener* l) override { listeners.push_back(l); }
  void RemoveListener(IAdvertisingListener* l) override { std::erase(listeners, l); }
  void Initialize(const std::string& id, bool test) override {
    gameId = id;
    testMode = test;
  }
  bool IsReady(const std::string& placement) const override { return ready && placement == "rewardedVideo"; }
  void Show(const std::string&) override { ++shows; }
  void Finish(ShowResult result) {
    for (auto* l : std::vector<IAdvertisingListener*>(listeners)) l->OnAdsDidFinish("rewardedVideo", result);
  }

  bool ready = false;
  int shows = 0;
  std::string gameId;
  bool testMode = false;
  std::vector<IAdvertisingListener*> listeners;
};

}  // namespace engine
