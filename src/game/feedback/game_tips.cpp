#include "game/feedback/game_tips.h"

#include "engine/engine.h"
#include "engine/game_object.h"

void GameTips::Start() {
  tipsText = gameObject().GetComponent<engine::Label>();
  PickTip();
  StartSequence(ChangeTip());
}

void GameTips::PickTip() {
  tipNumber = engine().random.Range(1, 7);
  tipText = kTips[static_cast<std::size_t>(tipNumber - 1)];
}

engine::Sequence GameTips::ChangeTip() {
  while (true) {
    co_await engine::Wait(kTipSeconds);
    PickTip();
  }
}

void GameTips::Update() {
  if (tipsText) tipsText->SetText(tipText);
}
