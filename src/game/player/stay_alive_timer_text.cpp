/*
 * While the panel is enabled a sequence lowers the number once per real second, and Update writes
 * it to the label every frame.
 */
#include "game/player/stay_alive_timer_text.h"

#include "engine/game_object.h"

std::string StayAliveText(int seconds) { return std::to_string(seconds) + " sec left!"; }

void StayAliveTimerText::Awake() { secText = gameObject().GetComponent<engine::Label>(); }

// The number is not reset here, so a panel shown again goes on from where it stopped, with a fresh
// full second.
void StayAliveTimerText::OnEnable() { StartSequence(CountDown()); }

// A hidden panel does not count.
void StayAliveTimerText::OnDisable() { StopAllSequences(); }

engine::Sequence StayAliveTimerText::CountDown() {
  while (true) {
    co_await engine::WaitRealtime(1);
    number -= 1;
  }
}

void StayAliveTimerText::Update() {
  if (secText) secText->SetText(StayAliveText(number));
}
