#include "game/daily/ads_manager.h"

#include <string>

#include "engine/engine.h"
#include "game/daily/daily_login.h"
#include "game/state/dev_options.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/menu_feedback.h"
#include "game/feedback/doubled_reward_notice.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/reward.h"
#include "game/state/save_manager.h"

namespace {

// Counts rewards granted, not adverts: one finished advert that settles two pending flags adds 2.
void CountWatchedAdvert() { PlayerStats.dailyWatchAdCountQuest02 += 1; }

// Failed breaks out to the shared return, so a value outside the enum also gets a name in the
// event log.
const char* ResultName(engine::ShowResult r) {
  switch (r) {
    case engine::ShowResult::Finished:
      return "finished";
    case engine::ShowResult::Skipped:
      return "skipped";
    case engine::ShowResult::Failed:
      break;
  }
  return "failed";
}

// In the census order of kCensusEntries.
constexpr std::array<bool AdsManager::*, kCensusEntryCount> kCensusFlags{
    &AdsManager::blackEnemy,     &AdsManager::blueEnemy,  &AdsManager::cancelEnemy, &AdsManager::greenEnemy,
    &AdsManager::goldEnemy,      &AdsManager::lightningEnemy, &AdsManager::orangeEnemy, &AdsManager::pinkEnemy,
    &AdsManager::purpleEnemy,    &AdsManager::redEnemy};

}  // namespace

std::string_view NoAdvertMessage(const engine::Engine& engine) {
  if (engine.services.network->Reachability() == engine::NetworkReachability::NotReachable)
    return alert_texts::kCheckInternet;
  return alert_texts::kNoAdsAvailable;
}

// Both this index and CensusStage's follow the census order, which lets GrantTripleCensus walk
// flags and stages together. An entry outside the table throws from at().
bool& AdsManager::CensusFlag(int entry) { return this->*kCensusFlags.at(entry); }

void AdsManager::Awake() { instance = engine::GameObject::HandleOf(this); }

void AdsManager::Start() {
  // The listener is added before Initialize, so nothing reported during initialization can be
  // missed.
  Service().AddListener(this);
  registered_ = true;
  Service().Initialize(std::string(androidId), adOnOff);
}

// The service was handed a raw pointer to this object, so it has to be withdrawn before the object
// goes. registered_ covers an object destroyed before Start, which was never added.
void AdsManager::OnDestroy() {
  if (registered_) Service().RemoveListener(this);
  registered_ = false;
}

engine::IAdvertising& AdsManager::Service() const { return *engine().services.advertising; }

bool AdsManager::Ready() const { return Service().IsReady(std::string(myPlacementId)); }

// The flag and the request name are set before the service is called, so a result delivered from
// inside that call would already find them. lastRequest_ only views the text, so request must
// outlive the advert; the callers pass string literals.
void AdsManager::Show(bool& pendingFlag, std::string_view request) {
  pendingFlag = true;
  lastRequest_ = request;
  Service().Show(std::string(myPlacementId));
}

bool AdsManager::ShowIfReady(bool& pendingFlag, std::string_view request) {
  if (!Ready()) return false;
  Show(pendingFlag, request);
  return true;
}

void AdsManager::ShowRewardedVideo1() { ShowIfReady(watchAdPlus5BCoin, "plus5"); }

void AdsManager::ShowRewardedVideo2() { ShowIfReady(watchAdStayAlive, "stayAlive"); }

void AdsManager::ShowRewardedVideo3() {
  if (!ShowIfReady(watchAdX2Money, "x2Money")) ShowMenuAlert(alert_texts::kNoAdsAvailable);
}

void AdsManager::ShowRewardedVideo4() {
  // The claim is checked before readiness, so a player who already has today's x2 reward is told
  // so instead of being shown another advert.
  if (DayLoginX2Claimed(CalendarDayToday(engine()))) {
    ShowMenuAlert(alert_texts::kX2RewardAlreadyClaimed);
    return;
  }
  if (!ShowIfReady(watchAdX2DailyReward, "x2Daily")) ShowMenuAlert(alert_texts::kNoAdsAvailable);
}

void AdsManager::ShowRewardedVideo5() { Show(watchAdGetX3BCoin, "x3Census"); }

// Every pending reward is granted by one finished advert, in this order; a skipped or failed
// advert leaves them pending for the next one.
void AdsManager::OnAdsDidFinish(const std::string&, engine::ShowResult result) {
  // Written before the result is tested, so skipped and failed adverts are logged as well.
  game::Events().Write(engine(), "advert", {{"request", lastRequest_}, {"result", ResultName(result)}});
  if (result != engine::ShowResult::Finished) return;
  if (watchAdGetX3BCoin) GrantTripleCensus();
  if (watchAdPlus5BCoin) {
    CountWatchedAdvert();
    // The day's allowance shrinks here, not at the press, so an advert that was skipped or failed
    // costs none of it.
    PlayerStats.ads5PerDay -= 1;
    Pay(engine(), Reward::Gemstones, 5, "advert");
    watchAdPlus5BCoin = false;
    SaveManager::saveAfterAction = true;
  }
  // The life itself was given at the press by WatchAd, so only the count and the flag remain to be
  // settled.
  if (watchAdStayAlive) {
    CountWatchedAdvert();
    watchAdStayAlive = false;
  }
  if (watchAdX2Money) GrantDoubleWin();
  if (watchAdX2DailyReward) {
    DailyLogin::X2Claim(engine());
    watchAdX2DailyReward = false;
    CountWatchedAdvert();
    SaveManager::saveAfterAction = true;
  }
}

void AdsManager::GrantTripleCensus() {
  for (int e = 0; e < kCensusEntryCount; ++e) {
    if (CensusFlag(e)) CensusStage(e) += 1;
    CensusFlag(e) = false;
  }
  watchAdGetX3BCoin = false;
  Pay(engine(), Reward::Gemstones, 15, "census");
  CountWatchedAdvert();
  if (onTripleCensusPaid) onTripleCensusPaid();
  SaveManager::saveAfterAction = true;
}

// The doubled win pays the level's coins and XP once more; its source is the level.
void AdsManager::GrantDoubleWin() {
  CountWatchedAdvert();
  // A boss practice pays nothing, doubled or not.
  if (!game::PracticeRun()) {
    Pay(engine(), Reward::Coins, PlayerStats.playerBubbleCoinScore, "level");
    Pay(engine(), Reward::Xp, LevelFinishTrueFalse.levelXStorage * 1000.0, "level");
    DoubledRewardNotice::Post(PlayerStats.playerBubbleCoinScore, LevelFinishTrueFalse.levelXStorage * 1000.0);
  }
  watchAdX2Money = false;
  SetActive(youWinBg, false);
  SetActive(moneyScoreBg, false);
  SetActive(timerBg, false);
  SaveManager::saveAfterAction = true;
  StartSequence(BackToMenu());
}

engine::Sequence AdsManager::BackToMenu() {
  co_await engine::Wait(kBackToMenuSeconds);
  engine().LoadScene(LevelFinishTrueFalse.sceneMain);
}
