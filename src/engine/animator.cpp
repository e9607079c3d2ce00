/*
 * Drives an object's alpha, scale and optional movement from named states. Play selects a state
 * and applies its first frame at once; Update then advances the clock and hands Apply a progress
 * from 0 to 1. An empty current_ means idle, and Apply must not run then, as it looks the state up
 * by that name.
 */
#include "engine/animator.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui/widgets.h"

namespace engine {

namespace {
// The alpha of everything drawn on this object, multiplied in.
void SetAlpha(GameObject& o, float alpha) {
  // Rounds to the nearest byte, so 0.5 becomes 128.
  const auto a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
  for (const auto& c : o.Components()) {
    if (auto* s = dynamic_cast<Sprite*>(c.get())) s->color.a = a;
    if (auto* i = dynamic_cast<Image*>(c.get())) i->color.a = a;
    if (auto* l = dynamic_cast<Label*>(c.get())) l->color.a = a;
    if (auto* b = dynamic_cast<Button*>(c.get())) b->normalColor.a = a;
  }
  for (GameObject* child : o.Children()) SetAlpha(*child, alpha);
}
}  // namespace

void Animator::Play(std::string_view stateName) {
  if (!states.contains(stateName)) return;
  // Captured only once: a replay could otherwise take a half-scaled size as its base.
  if (!captured_) {
    baseScale_ = gameObject().localScale().x;
    captured_ = true;
  }
  current_ = stateName;
  elapsed_ = 0;
  Apply(0);
}

void Animator::OnEnable() {
  if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
  if (current_.empty()) return;
  const AnimationState& st = states.at(current_);
  elapsed_ += st.useUnscaledTime ? engine().time.unscaledDeltaTime : engine().time.deltaTime;
  // A duration of zero or less counts as finished, which avoids the division.
  float t = st.duration > 0 ? elapsed_ / st.duration : 1.0f;
  if (t >= 1.0f) {
    if (st.loop) {
      elapsed_ = 0;
      t = 0;
    } else {
      // Lands exactly on the end values, and must precede the clear.
      Apply(1.0f);
      current_.clear();
      return;
    }
  }
  Apply(t);
}

void Animator::Apply(float t) {
  const AnimationState& st = states.at(current_);
  const float alpha = st.fromAlpha + (st.toAlpha - st.fromAlpha) * t;
  const float scale = baseScale_ * (st.fromScale + (st.toScale - st.fromScale) * t);
  GameObject& o = gameObject();
  const Vec3 s = o.localScale();
  o.SetLocalScale({scale, scale, s.z});
  SetAlpha(o, alpha);
  if (!st.moves) return;
  o.SetLocalPosition(st.fromPosition + (st.toPosition - st.fromPosition) * t);
  const Vec3 e = o.localEuler();
  o.SetLocalEuler({e.x, e.y, st.fromDegrees + (st.toDegrees - st.fromDegrees) * t});
}

}  // namespace engine
