#pragma once
// A rewarded-video advertising service that runs on the device: an advert is a full-screen
// overlay that counts down real seconds, and closing it early counts as skipped. The game is
// suspended while the overlay is up.

#include <string>
#include <vector>

#include "engine/ui/advert_overlay.h"
#include "platform/platform_settings.h"
#include "engine/services.h"

#include "engine/engine_fwd.h"

namespace platform {

class LocalAdvertising : public engine::IAdvertising {
 public:
  // Natural: ready while the network is reachable once an advert has loaded.
  enum class Availability { Natural, AlwaysReady, NeverReady };

  explicit LocalAdvertising(engine::Engine& engine, AdvertisingSettings settings = {});
  ~LocalAdvertising() override;

  void AddListener(engine::IAdvertisingListener* listener) override;
  void RemoveListener(engine::IAdvertisingListener* listener) override;
  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placementId) const override;
  void Show(const std::string& placementId) override;
  void Tick(double unscaledDt) override;

  Availability availability = Availability::Natural;

  bool IsShowing() const { return showing_; }
  double SecondsLeft() const { return secondsLeft_; }
  bool IsInitialized() const { return initialized_; }
  bool TestMode() const { return testMode_; }
  const std::string& GameId() const { return gameId_; }
  // What the overlay's close button does: ends the advert as skipped.
  void Close();

 private:
  bool Reachable() const;
  void Finish(engine::ShowResult result);
  template <class F>
  void Notify(F&& call);

  engine::Engine& engine_;
  AdvertisingSettings settings_;
  std::vector<engine::IAdvertisingListener*> listeners_;
  std::string gameId_;
  bool initialized_ = false;
  bool testMode_ = false;
  bool loaded_ = false;
  double loadLeft_ = 0;
  bool readyAnnounced_ = false;
  bool showing_ = false;
  std::string showingPlacement_;
  double secondsLeft_ = 0;
  engine::AdvertOverlay overlay_;
};

}  // namespace platform
