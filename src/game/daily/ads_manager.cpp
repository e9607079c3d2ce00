#include "game/daily/ads_manager.h"

#include <string>

#include "engine/engine.h"
#include "game/state/player_stats.h"

namespace {
void CountWatchedAdvert() { PlayerStats.dailyWatchAdCountQuest02 += 1; }
}  // namespace

void AdsManager::Awake() { instance = engine::GameObject::HandleOf(this); }

void AdsManager::Start() {
  Service().AddListener(this);
  registered_ = true;
  Service().Initialize(std::string(androidId), adOnOff);
}

void AdsManager::OnDestroy() {
  if (registered_) Service().RemoveListener(this);
  registered_ = false;
}

engine::IAdvertising& AdsManager::Service() const { return *engine().services.advertising; }

bool AdsManager::ShowIfReady(bool& pendingFlag) {
  const std::string placement(myPlacementId);
  if (!Service().IsReady(placement)) return false;
  pendingFlag = true;
  Service().Show(placement);
  return true;
}

void AdsManager::ShowRewardedVideo2() { ShowIfReady(watchAdStayAlive); }

// Every pending reward is granted by one finished advert, in this order.
void AdsManager::OnAdsDidFinish(const std::string&, engine::ShowResult result) {
  if (result != engine::ShowResult::Finished) return;
  if (watchAdStayAlive) {
    CountWatchedAdvert();
    watchAdStayAlive = false;
  }
}
