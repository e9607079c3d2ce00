/*
 * Each class answers one interface of services.h from plain public fields: a test sets some to
 * choose the answers and reads others to see what was asked. Game-services callbacks run inside
 * the call that takes them, so no waiting is needed. Showing an advert is different: Show only
 * counts, and the listeners hear nothing until the test calls Finish.
 */
#pragma once
// Scriptable stand-ins for the device services, for tests and simulation runs.

#include <algorithm>
#include <string>
#include <utility>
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

// A game-services platform that answers at once from what a test put in it.
class FakeGameServices : public IGameServices {
 public:
  void Initialize() override { ++initializeCalls; }
  void SetDebugLog(bool) override {}
  void Activate() override {}
  // The state changes before the callback runs, so the callback already sees it. With
  // signInSucceeds false, a user who was signed in is signed out.
  void Authenticate(std::function<void(bool)> done) override {
    ++authenticateCalls;
    signedIn = signInSucceeds;
    if (done) done(signedIn);
  }
  bool IsAuthenticated() const override { return signedIn; }
  std::string LocalUserId() const override { return signedIn ? user : std::string(); }
  // Rows come in the order the test stored them, whatever their rank; 3 stored scores and a
  // rowCount of 10 give 3.
  void LoadScores(const std::string&, int rowCount, std::function<void(std::vector<LeaderboardScore>)> done) override {
    std::vector<LeaderboardScore> top(scores.begin(), scores.begin() + std::min<std::size_t>(scores.size(), rowCount));
    if (done) done(top);
  }
  // Results follow the order of the ids asked for: an id with no profile is left out, and one
  // asked twice comes back twice.
  void LoadUsers(const std::vector<std::string>& ids, std::function<void(std::vector<UserProfile>)> done) override {
    std::vector<UserProfile> found;
    for (const std::string& id : ids)
      for (const UserProfile& p : profiles)
        if (p.id == id) found.push_back(p);
    if (done) done(found);
  }
  // The report is kept even when signed out; only the answer to the callback differs.
  void ReportScore(long long value, const std::string& id, std::function<void(bool)> done) override {
    reports.push_back({value, id});
    if (done) done(signedIn);
  }
  void ShowLeaderboardUI() override { ++screensShown; }

  bool signInSucceeds = true;
  bool signedIn = false;
  std::string user = "pilot";
  std::vector<LeaderboardScore> scores;
  std::vector<UserProfile> profiles;
  std::vector<std::pair<long long, std::string>> reports;
  int initializeCalls = 0;
  int authenticateCalls = 0;
  int screensShown = 0;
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
  // Drops every entry for this listener, so one call undoes repeated adds.
  void RemoveListener(IAdvertisingListener* l) override { std::erase(listeners, l); }
  void Initialize(const std::string& id, bool test) override {
    gameId = id;
    testMode = test;
  }
  bool IsReady(const std::string& placement) const override { return ready && placement == "rewardedVideo"; }
  void Show(const std::string&) override { ++shows; }
  void Finish(ShowResult result) {
    // Walks a copy, because a listener that adds or removes itself in its callback would
    // invalidate the loop's iterators.
    for (auto* l : std::vector<IAdvertisingListener*>(listeners)) l->OnAdsDidFinish("rewardedVideo", result);
  }

  bool ready = false;
  int shows = 0;
  std::string gameId;
  bool testMode = false;
  std::vector<IAdvertisingListener*> listeners;
};

}  // namespace engine
