#pragma once
// AdsManager: requests rewarded adverts and grants the pending rewards when one is watched.

#include <array>
#include <functional>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/services.h"
#include "game/state/build_settings.h"
#include "game/state/census_entries.h"
#include "game/state/process_statics.h"

namespace engine {
class Engine;
}

// What a player is told when no advert is ready: without network to check the connection,
// otherwise to try later.
std::string_view NoAdvertMessage(const engine::Engine& engine);

class AdsManager : public engine::Behaviour, public engine::IAdvertisingListener {
 public:
  static inline engine::Handle<AdsManager> instance;  // the latest created

  static constexpr std::string_view androidId = build_settings::kAdvertisingGameId;
  static constexpr std::string_view myPlacementId = build_settings::kRewardedVideoPlacement;

  bool adOnOff = build_settings::kAdvertisingTestMode;
  // Pending rewards: each stays set until an advert is watched to the end in this scene.
  bool watchAdPlus5BCoin = false;
  bool watchAdStayAlive = false;
  bool watchAdX2Money = false;
  bool watchAdX2DailyReward = false;
  bool watchAdGetX3BCoin = false;
  // The win screen's panels, hidden when the doubled win is paid (battle scene).
  engine::Handle<engine::GameObject> youWinBg, moneyScoreBg, timerBg;
  // Which census entries the pending triple collection is for, in the census order.
  bool blackEnemy = false, blueEnemy = false, cancelEnemy = false, greenEnemy = false, goldEnemy = false,
       lightningEnemy = false, orangeEnemy = false, pinkEnemy = false, purpleEnemy = false, redEnemy = false;
  bool& CensusFlag(int entry);
  // Set by the scene that holds the census, which clears its red dot once the triple collection
  // is paid: the census asks for the advert, so it sees this manager, not the other way round.
  std::function<void()> onTripleCensusPaid;

  static constexpr double kBackToMenuSeconds = 0.2;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // +5 gemstones; does nothing when no advert is ready.
  void ShowRewardedVideo1();
  // The second life; does nothing when none is ready.
  void ShowRewardedVideo2();
  // The doubled level win.
  void ShowRewardedVideo3();
  // The x2 login reward.
  void ShowRewardedVideo4();
  // The triple census collection for the entries already flagged; the callers check readiness.
  void ShowRewardedVideo5();

  void OnAdsDidFinish(const std::string& placementId, engine::ShowResult result) override;

 private:
  engine::IAdvertising& Service() const;
  bool Ready() const;
  // Shows the advert when one is ready and marks its reward pending.
  bool ShowIfReady(bool& pendingFlag, std::string_view request);
  void Show(bool& pendingFlag, std::string_view request);
  void GrantTripleCensus();
  void GrantDoubleWin();
  engine::Sequence BackToMenu();
  bool registered_ = false;
  std::string_view lastRequest_;  // for the `advert` event
};

inline const StaticsReset kAdsManagerReset{[] { AdsManager::instance.Reset(); }};
