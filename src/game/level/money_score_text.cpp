#include "game/level/money_score_text.h"

#include "game/state/dev_options.h"
#include "game/level/compact_number.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/reward.h"

namespace {

// Both displays show last frame's text first, then compose the next one from the level score.
template <class Display>
void ShowComposed(Display& d) {
  if (engine::Label* label = d.moneyScoreText.Get())
    label->SetText(d.playerScoreMoneyToDisplayToStringText + d.letter);
}

template <class Display>
void ComposeNext(Display& d) {
  const CompactNumber n = LevelScoreNumber(PlayerStats.playerBubbleCoinScore);
  d.playerScoreMoneyToDisplayText = n.mod;
  d.playerScoreMoneyToDisplayToStringText = n.modText;
  d.letter = n.sign;
}

}  // namespace

void MoneyScoreText::Update() {
  ShowComposed(*this);
  // oneTime limits the payment to a single frame, however long the flag stays up. A practice run
  // goes through here too: the score object is hidden but nothing is paid.
  if (LevelFinishTrueFalse.moveMoneyScTextToMiddle && !oneTime) {
    oneTime = true;
    if (!game::PracticeRun()) Pay(engine(), Reward::Coins, PlayerStats.playerBubbleCoinScore, "level");
    if (engine::GameObject* o = moneyScore.Get()) o->SetActive(false);
  }
  ComposeNext(*this);
}

void MoneyScoreTextCopy::Update() {
  ShowComposed(*this);
  ComposeNext(*this);
}
