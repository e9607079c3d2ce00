#include "platform/local_advertising.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace platform {

namespace {
// Repeated subtraction leaves rounding errors: 1.0 less ten steps of 0.1 is about 1.4e-16, not 0,
// and would cost one more tick.
constexpr double kDoneEpsilon = 1e-9;
}  // namespace

LocalAdvertising::LocalAdvertising(engine::Engine& engine, AdvertisingSettings settings)
    : engine_(engine), settings_(std::move(settings)) {}

LocalAdvertising::~LocalAdvertising() {
  // The close button calls back into this service: it must not outlive it.
  overlay_.Remove(engine_, true);
}

void LocalAdvertising::AddListener(engine::IAdvertisingListener* listener) {
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void LocalAdvertising::RemoveListener(engine::IAdvertisingListener* listener) { std::erase(listeners_, listener); }

template <class F>
void LocalAdvertising::Notify(F&& call) {
  // A listener may unregister itself or others from inside its callback.
  const std::vector<engine::IAdvertisingListener*> snapshot = listeners_;
  for (engine::IAdvertisingListener* l : snapshot)
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) call(*l);
}

void LocalAdvertising::Initialize(const std::string& gameId, bool testMode) {
  gameId_ = gameId;
  testMode_ = testMode;
  // A repeated call takes the new id and test mode but leaves the loading alone.
  if (initialized_) return;
  initialized_ = true;
  loaded_ = false;
  loadLeft_ = settings_.loadSeconds;
}

bool LocalAdvertising::Reachable() const {
  return engine_.services.network->Reachability() != engine::NetworkReachability::NotReachable;
}

bool LocalAdvertising::IsReady(const std::string& placementId) const {
  // Comes before the availability switch: even AlwaysReady refuses a second advert or an unknown
  // placement.
  if (showing_ || placementId != settings_.rewardedPlacementId) return false;
  switch (availability) {
    case Availability::AlwaysReady:
      return true;
    case Availability::NeverReady:
      return false;
    case Availability::Natural:
      break;
  }
  return initialized_ && loaded_ && Reachable();
}

void LocalAdvertising::Tick(double unscaledDt) {
  if (showing_) {
    secondsLeft_ -= unscaledDt;
    if (secondsLeft_ <= kDoneEpsilon) {
      Finish(engine::ShowResult::Finished);
    } else {
      overlay_.Update(secondsLeft_, settings_.advertSeconds);
    }
    return;
  }
  // Loading needs the network; it resumes where it stopped when the network comes back.
  if (initialized_ && !loaded_ && Reachable()) {
    loadLeft_ -= unscaledDt;
    if (loadLeft_ <= kDoneEpsilon) loaded_ = true;
  }
  const bool ready = IsReady(settings_.rewardedPlacementId);
  if (ready && !readyAnnounced_) {
    readyAnnounced_ = true;
    Notify([&](engine::IAdvertisingListener& l) { l.OnAdsReady(settings_.rewardedPlacementId); });
  }
  if (!ready) readyAnnounced_ = false;
}

void LocalAdvertising::Show(const std::string& placementId) {
  if (showing_) {
    Notify([](engine::IAdvertisingListener& l) { l.OnAdsDidError("An advert is already showing."); });
    return;
  }
  if (!IsReady(placementId)) {
    const std::string message = "No advert is ready for placement '" + placementId + "'.";
    Notify([&](engine::IAdvertisingListener& l) { l.OnAdsDidError(message); });
    Notify([&](engine::IAdvertisingListener& l) { l.OnAdsDidFinish(placementId, engine::ShowResult::Failed); });
    return;
  }
  showing_ = true;
  showingPlacement_ = placementId;
  secondsLeft_ = settings_.advertSeconds;
  overlay_.Show(engine_, testMode_, [this] { Close(); });
  overlay_.Update(secondsLeft_, settings_.advertSeconds);
  // As on a phone, the advert takes over the screen and the game waits for it.
  engine_.SetSuspended(true);
  Notify([&](engine::IAdvertisingListener& l) { l.OnAdsDidStart(placementId); });
}

void LocalAdvertising::Close() {
  if (showing_) Finish(engine::ShowResult::Skipped);
}

void LocalAdvertising::Finish(engine::ShowResult result) {
  overlay_.Remove(engine_);
  showing_ = false;
  engine_.SetSuspended(false);
  secondsLeft_ = 0;
  // The next advert loads afresh.
  loaded_ = false;
  loadLeft_ = settings_.loadSeconds;
  readyAnnounced_ = false;
  const std::string placement = std::move(showingPlacement_);
  showingPlacement_.clear();
  Notify([&](engine::IAdvertisingListener& l) { l.OnAdsDidFinish(placement, result); });
}

}  // namespace platform
