#include "game/scenes/menu/menu_animation.h"

#include "engine/engine.h"

engine::AnimationState MenuAnimation::ClosingState() {
  engine::AnimationState s;
  s.duration = static_cast<float>(kCloseSeconds);
  s.fromAlpha = 1;
  s.toAlpha = 0;
  s.fromScale = 1;
  s.toScale = 0.6f;
  return s;
}

void MenuAnimation::Awake() { animator = gameObject().GetComponent<engine::Animator>(); }

void MenuAnimation::ClosingAnimation() {
  if (!animator || !gameObject().ActiveInHierarchy()) return;
  animator->Play(closingAnimation);
  StartSequence(HidePage());
}

engine::Sequence MenuAnimation::HidePage() {
  co_await engine::Wait(kCloseSeconds);
  if (engine::GameObject* page = pageName.Get()) page->SetActive(false);
  if (engine::GameObject* dim = blackBackground.Get()) dim->SetActive(false);
}
