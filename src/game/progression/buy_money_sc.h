#pragma once
// The gemstone exchange of the shop page: BuyMoneySc (the button and the typed amount),
// BytMoneyCost (the coins it buys) and ShowTotalGameMoney (the balance that will result).

#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"
#include "game/state/process_statics.h"

// The typed number of gemstones: `whenEmpty` for an empty text, nothing for a text that is not a
// whole number of at most six digits (the field takes no more), so no text can make a negative,
// fractional or overflowing amount.
std::optional<long long> TypedGemstones(const std::string& text, long long whenEmpty);
// The typed text of the exchange's field, empty when there is no exchange.
std::string TypedGemstoneText();

class BuyMoneySc : public engine::Behaviour {
 public:
  static inline engine::Handle<BuyMoneySc> instance;
  static constexpr int kMaxDigits = 6;

  engine::Handle<engine::InputField> inputNumberSize;
  float numberSize = 1;

  void Awake() override;
  void Start() override;
  void Update() override;

  void BuyMoney();
  void StartAndUpdate();
};

inline const StaticsReset kBuyMoneyScReset{[] { BuyMoneySc::instance.Reset(); }};

class BytMoneyCost : public engine::Behaviour {
 public:
  engine::Handle<engine::Label> bubbleCoinAmount;
  engine::Label* buyCostText = nullptr;
  int numberSize = 0;
  float moneyTextMod = 0;
  std::string moneyTextModToString;
  std::string endSignMoney;

  void Start() override;
  void Update() override;
};

class ShowTotalGameMoney : public engine::Behaviour {
 public:
  engine::Label* totalGameMoneyText = nullptr;
  int numberSize = 0;
  float moneyTextMod = 0;
  std::string moneyTextModToString;
  std::string endSignMoney;

  void Start() override;
  void Update() override;
  void TotalGameMoneyStartAndUpdate();
};
