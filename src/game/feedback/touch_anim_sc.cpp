#include "game/feedback/touch_anim_sc.h"

#include "engine/engine.h"
#include "engine/ui/ui_system.h"

void TouchAnimSc::Update() {
  const engine::InputState& in = engine().input;
  if (in.TouchCount() == 0) return;
  const engine::Touch& touch = in.GetTouch(0);
  // The effect is drawn on the canvas, above every page, so it goes where the finger is in
  // canvas units.
  const engine::Vec2 at = engine::UiSystem::ScreenToCanvas(touch.position, in.screenWidth, in.screenHeight);
  if (touch.phase == engine::TouchPhase::Began && !turnOnTime) {
    if (engine::GameObject* effect = touchAnim.Get()) {
      effect->SetActive(false);
      effect->SetActive(true);
      effect->SetPosition({at.x, at.y, 0});
    }
    turnOnTime = true;
    if (hiding_) StopSequence(hiding_);
    hiding_ = StartSequence(HideAfterAWhile());
  }
  if ((touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) && turnOnTime)
    turnOnTime = false;
}

engine::Sequence TouchAnimSc::HideAfterAWhile() {
  co_await engine::Wait(kShowSeconds);
  if (engine::GameObject* effect = touchAnim.Get()) effect->SetActive(false);
}
