#include "platform/local_advertising.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/overlay_panel.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"

namespace engine {

namespace {
constexpr double kDoneEpsilon = 1e-9;
constexpr Color kText{235, 240, 255, 255};
}  // namespace

LocalAdvertising::LocalAdvertising(Engine& engine, AdvertisingSettings settings)
    : engine_(engine), settings_(std::move(settings)) {}

LocalAdvertising::~LocalAdvertising() {
  // The close button calls back into this service: it must not outlive it.
  if (GameObject* o = overlay_.Get()) OverlayPanel::Remove(engine_, *o, true);
}

void LocalAdvertising::AddListener(IAdvertisingListener* listener) {
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void LocalAdvertising::RemoveListener(IAdvertisingListener* listener) { std::erase(listeners_, listener); }

template <class F>
void LocalAdvertising::Notify(F&& call) {
  // A listener may unregister itself or others from inside its callback.
  const std::vector<IAdvertisingListener*> snapshot = listeners_;
  for (IAdvertisingListener* l : snapshot)
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) call(*l);
}

void LocalAdvertising::Initialize(const std::string& gameId, bool testMode) {
  gameId_ = gameId;
  testMode_ = testMode;
  if (initialized_) return;
  initialized_ = true;
  loaded_ = false;
  loadLeft_ = settings_.loadSeconds;
}

bool LocalAdvertising::Reachable() const {
  return engine_.services.network->Reachability() != NetworkReachability::NotReachable;
}

bool LocalAdvertising::IsReady(const std::string& placementId) const {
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
      Finish(ShowResult::Finished);
    } else {
      UpdateOverlay();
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
    Notify([&](IAdvertisingListener& l) { l.OnAdsReady(settings_.rewardedPlacementId); });
  }
  if (!ready) readyAnnounced_ = false;
}

void LocalAdvertising::Show(const std::string& placementId) {
  if (showing_) {
    Notify([](IAdvertisingListener& l) { l.OnAdsDidError("An advert is already showing."); });
    return;
  }
  if (!IsReady(placementId)) {
    const std::string message = "No advert is ready for placement '" + placementId + "'.";
    Notify([&](IAdvertisingListener& l) { l.OnAdsDidError(message); });
    Notify([&](IAdvertisingListener& l) { l.OnAdsDidFinish(placementId, ShowResult::Failed); });
    return;
  }
  showing_ = true;
  showingPlacement_ = placementId;
  secondsLeft_ = settings_.advertSeconds;
  BuildOverlay();
  // As on a phone, the advert takes over the screen and the game waits for it.
  engine_.SetSuspended(true);
  Notify([&](IAdvertisingListener& l) { l.OnAdsDidStart(placementId); });
}

void LocalAdvertising::Close() {
  if (showing_) Finish(ShowResult::Skipped);
}

void LocalAdvertising::Finish(ShowResult result) {
  if (GameObject* o = overlay_.Get()) OverlayPanel::Remove(engine_, *o);
  overlay_.Reset();
  showing_ = false;
  engine_.SetSuspended(false);
  secondsLeft_ = 0;
  // The next advert loads afresh.
  loaded_ = false;
  loadLeft_ = settings_.loadSeconds;
  readyAnnounced_ = false;
  const std::string placement = std::move(showingPlacement_);
  showingPlacement_.clear();
  Notify([&](IAdvertisingListener& l) { l.OnAdsDidFinish(placement, result); });
}

void LocalAdvertising::BuildOverlay() {
  constexpr int kBack = kOverlayLayer + 1, kFront = kOverlayLayer + 2, kTop = kOverlayLayer + 3;
  GameObject& root = OverlayPanel::Create(engine_, "AdvertOverlay", {8, 10, 28, 240});
  AddImageObject(root, "AdvertCard", {0, 80}, {860, 900}, {34, 44, 92, 255}, kBack);
  AddLabelObject(root, "AdvertTitle", "Rewarded video", {0, 420}, 72, kFront, kText, true);
  AddLabelObject(root, "AdvertNote", testMode_ ? "Test advert" : "Advert", {0, 320}, 44, kFront, {170, 185, 230, 255});
  countdown_ = GameObject::HandleOf(
      &AddLabelObject(root, "AdvertCountdown", "", {0, 60}, 220, kFront, {255, 214, 92, 255}, true));
  AddImageObject(root, "AdvertBarBack", {0, -220}, {700, 40}, {20, 24, 52, 255}, kFront);
  progress_ = GameObject::HandleOf(&AddImageObject(root, "AdvertBar", {0, -220}, {700, 40}, {92, 200, 255, 255}, kTop));
  AddLabelObject(root, "AdvertHint", "Watch to the end for your reward", {0, -320}, 40, kFront, kText);
  Button& close = AddButtonObject(root, "AdvertClose", "X", {430, 860}, {120, 120}, {200, 60, 80, 255}, kBack, kText);
  close.AddListener([this] { Close(); });
  overlay_ = root.GetHandle();
  UpdateOverlay();
}

void LocalAdvertising::UpdateOverlay() {
  if (Label* l = countdown_.Get()) l->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft_ - 1e-6))));
  if (Image* bar = progress_.Get())
    bar->fillAmount = settings_.advertSeconds > 0
                          ? static_cast<float>(std::clamp(1.0 - secondsLeft_ / settings_.advertSeconds, 0.0, 1.0))
                          : 1.0f;
}

}  // namespace engine
