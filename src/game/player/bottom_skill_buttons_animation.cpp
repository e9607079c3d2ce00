/*
 * Handles a press on one of three panel buttons: an open panel closes and the tips come back, a
 * closed one opens and whatever filled the place closes. Closing plays an animation, then a
 * sequence switches the object off. Presses are ignored from the start of a change until such a
 * sequence sets animationFinished again.
 */
#include "game/player/bottom_skill_buttons_animation.h"

#include "engine/engine.h"

namespace {
void Play(const engine::Handle<engine::Animator>& animator, const std::string& state) {
  if (engine::Animator* a = animator.Get()) a->Play(state);
}
}  // namespace

using Bar = BottomSkillButtonsAnimation;

const Bar::Panel Bar::kPanels[3] = {
    {&Bar::redPrButton, &Bar::redPrAnimator, &Bar::closingAnimationRed, &Bar::redPrOpenClosed},
    {&Bar::bluePrButton, &Bar::bluePrAnimator, &Bar::closingAnimationBlue, &Bar::bluePrOpenClosed},
    {&Bar::greenPrButton, &Bar::greenPrAnimator, &Bar::closingAnimationGreen, &Bar::greenPrOpenClosed},
};

void Bar::OpenClose(int panel) {
  if (!animationFinished) return;
  animationFinished = false;
  const Panel& pressed = kPanels[panel];
  if (this->*pressed.open) {
    gameTipsOnOff = true;
    if (engine::GameObject* tips = gameTips.Get()) tips->SetActive(true);
    this->*pressed.open = false;
    Close(pressed);
    return;
  }
  if (gameTipsOnOff) {
    gameTipsOnOff = false;
    Play(gameTipsAnim, closingAnimationGameTips);
    StartSequence(CloseAfterAnimation(gameTips));
  }
  if (engine::GameObject* o = (this->*pressed.button).Get()) o->SetActive(true);
  for (const Panel& other : kPanels)
    if (&other != &pressed && this->*other.open) Close(other);
  // With red open, a press on blue closes red and leaves only bluePrOpenClosed true; the loop
  // above needs the old flags, so they change last.
  for (const Panel& p : kPanels) this->*p.open = &p == &pressed;
}

void Bar::Close(const Panel& p) {
  Play(this->*p.animator, this->*p.closingAnimation);
  StartSequence(CloseAfterAnimation(this->*p.button));
}

// The handle is taken by value because the sequence outlives the call that started it.
engine::Sequence Bar::CloseAfterAnimation(engine::Handle<engine::GameObject> object) {
  co_await engine::Wait(kCloseSeconds);
  if (engine::GameObject* o = object.Get()) o->SetActive(false);
  animationFinished = true;
}
