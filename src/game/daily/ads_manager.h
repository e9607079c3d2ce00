#pragma once
// AdsManager: requests rewarded adverts and grants the pending rewards when one is watched.

#include <string_view>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/services.h"
#include "game/frontend/build_settings.h"
#include "game/state/process_statics.h"

class AdsManager : public engine::Behaviour, public engine::IAdvertisingListener {
 public:
  static inline engine::Handle<AdsManager> instance;  // the latest created

  static constexpr std::string_view androidId = build_settings::kAdvertisingGameId;
  static constexpr std::string_view myPlacementId = build_settings::kRewardedVideoPlacement;

  bool adOnOff = build_settings::kAdvertisingTestMode;
  bool watchAdStayAlive = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The second-life advert; does nothing when none is ready.
  void ShowRewardedVideo2();

  void OnAdsDidFinish(const std::string& placementId, engine::ShowResult result) override;

 private:
  engine::IAdvertising& Service() const;
  // Shows the advert when one is ready and marks its reward pending.
  bool ShowIfReady(bool& pendingFlag);
  bool registered_ = false;
};

inline const StaticsReset kAdsManagerReset{[] { AdsManager::instance.Reset(); }};
