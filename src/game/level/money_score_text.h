#pragma once
// MoneyScoreText: the in-level score display; pays the level score into the coins when the win
// screen opens. MoneyScoreTextCopy: the same score on the win screen, paying nothing.

#include <string>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"

class MoneyScoreText : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> moneyScore;
  engine::Handle<engine::Label> moneyScoreText;
  bool oneTime = false;
  float playerScoreMoneyToDisplayText = 0;
  std::string playerScoreMoneyToDisplayToStringText;
  std::string letter;

  void Update() override;
};

class MoneyScoreTextCopy : public engine::Behaviour {
 public:
  engine::Handle<engine::Label> moneyScoreText;
  float playerScoreMoneyToDisplayText = 0;
  std::string playerScoreMoneyToDisplayToStringText;
  std::string letter;

  void Update() override;
};
