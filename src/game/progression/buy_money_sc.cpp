#include "game/progression/buy_money_sc.h"

#include <charconv>
#include <cstdio>

#include "engine/engine.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/menu_feedback.h"
#include "game/feedback/sound_attach_to_button.h"
#include "game/level/compact_number.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/save_manager.h"

namespace {

std::string Fixed2(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

// Coins per gemstone grow with the levels passed.
double CoinsFor(long long gemstones) {
  // For example, 3 gemstones with 4 levels passed give 3 * 4 * 1000 = 12000 coins.
  return static_cast<double>(gemstones) * LevelFinishTrueFalse.totalLevelPassCount * 1000.0;
}

// From 1000 in thousands with two decimals and "K", from a million in millions and "M", and with
// `billions` from a billion in billions and "B"; below 1000 a whole number.
CompactNumber CoinText(double value, bool billions) {
  struct Band {
    double from;
    const char* sign;
  };
  // The bands go from largest to smallest and the first that fits wins. 1234567 becomes "1.23"
  // with "M"; 2500000000 becomes "2.50" with "B", or "2500.00" with "M" when billions are off.
  for (const Band b : {Band{1e9, "B"}, Band{1e6, "M"}, Band{1000, "K"}}) {
    if (value < b.from || (b.from == 1e9 && !billions)) continue;
    return {static_cast<float>(value / b.from), Fixed2(value / b.from), b.sign};
  }
  return {static_cast<float>(value), std::to_string(static_cast<long long>(value)), ""};
}

void Keep(const CompactNumber& n, float& mod, std::string& modText, std::string& sign) {
  mod = n.mod;
  modText = n.modText;
  sign = n.sign;
}

}  // namespace

std::optional<long long> TypedGemstones(const std::string& text, long long whenEmpty) {
  if (text.empty()) return whenEmpty;
  // At most six digits means at most 999999, so the parse below cannot overflow.
  if (text.size() > static_cast<std::size_t>(BuyMoneySc::kMaxDigits)) return std::nullopt;
  // Checked by hand because from_chars alone would accept "-5" and would read "12.5" as 12.
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  long long n = 0;
  std::from_chars(text.data(), text.data() + text.size(), n);
  return n;
}

std::string TypedGemstoneText() {
  // The exchange or its field may be gone, so both handles are tested, and the callers then see an
  // empty text.
  if (BuyMoneySc* b = BuyMoneySc::instance.Get())
    if (engine::InputField* f = b->inputNumberSize.Get()) return f->text;
  return {};
}

void BuyMoneySc::Awake() { instance = engine::GameObject::HandleOf(this); }
void BuyMoneySc::Start() { StartAndUpdate(); }
void BuyMoneySc::Update() { StartAndUpdate(); }

void BuyMoneySc::StartAndUpdate() {
  // An empty text sets 0, while an unusable one leaves the previous number standing.
  if (auto n = TypedGemstones(TypedGemstoneText(), 0)) numberSize = static_cast<float>(*n);
}

// Everything is checked before anything changes, so a refused press leaves the balances alone. The
// amount is the one parsed by the last update, not read afresh from the field.
void BuyMoneySc::BuyMoney() {
  const float n = numberSize;
  PlayerStatsRecord& p = PlayerStats;
  // Nothing typed (or 0) buys nothing, so it is refused rather than reported as collected.
  if (n < 1 || p.playerBlueGemstone < n) {
    RefusePress(engine(), alert_texts::kNotEnoughBlueGemstones);
    return;
  }
  if (SoundAttachToButton* sound = SoundAttachToButton::instance.Get()) sound->PlayButtonSound();
  ShowMenuAlert(alert_texts::kCollected);
  p.playerBubbleCoin += static_cast<float>(CoinsFor(static_cast<long long>(n)));
  p.playerBlueGemstone -= n;
  p.dailyUseBlueGemstonesQuest05 += static_cast<int>(n);
  // Set after both balances and the quest count have changed, so that a save sees the whole trade.
  SaveManager::saveAfterAction = true;
}

void BytMoneyCost::Start() { buyCostText = gameObject().GetComponent<engine::Label>(); }

void BytMoneyCost::Update() {
  if (engine::Label* balance = bubbleCoinAmount.Get()) balance->SetText(GeneralNumberText(PlayerStats.playerBlueGemstone));
  if (auto n = TypedGemstones(TypedGemstoneText(), 0)) numberSize = static_cast<int>(*n);
  // Shows the text kept by the previous update, so the label trails the typed amount by one frame.
  if (buyCostText) buyCostText->SetText(moneyTextModToString + endSignMoney);
  Keep(CoinText(CoinsFor(numberSize), false), moneyTextMod, moneyTextModToString, endSignMoney);
}

void ShowTotalGameMoney::Start() {
  totalGameMoneyText = gameObject().GetComponent<engine::Label>();
  TotalGameMoneyStartAndUpdate();
}

void ShowTotalGameMoney::Update() { TotalGameMoneyStartAndUpdate(); }

void ShowTotalGameMoney::TotalGameMoneyStartAndUpdate() {
  // An empty field counts as one gemstone here, whereas the button and the cost label take it as
  // 0.
  if (auto n = TypedGemstones(TypedGemstoneText(), 1)) numberSize = static_cast<int>(*n);
  if (totalGameMoneyText) totalGameMoneyText->SetText(moneyTextModToString + endSignMoney);
  // Added in double because a float holds only about seven digits, and a small purchase could
  // vanish beside a large balance.
  const double t = static_cast<double>(PlayerStats.playerBubbleCoin) + CoinsFor(numberSize);
  Keep(CoinText(t, true), moneyTextMod, moneyTextModToString, endSignMoney);
}
