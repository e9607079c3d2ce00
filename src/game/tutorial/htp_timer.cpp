/*
 * Start launches an endless sequence that adds one to time after each one-second wait; Update
 * shows the count.
 */
#include "game/tutorial/htp_timer.h"

#include "engine/game_object.h"

void HTPTimer::Start() {
  moneyScoreText = gameObject().GetComponent<engine::Label>();
  StartSequence(CountSeconds());
}

void HTPTimer::Update() {
  if (moneyScoreText) moneyScoreText->text = Text(time);
}

engine::Sequence HTPTimer::CountSeconds() {
  while (true) {
    co_await engine::Wait(1);
    ++time;
  }
}
