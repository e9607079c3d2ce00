#include "engine/animator.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui/widgets.h"

namespace engine {

namespace {
std::uint8_t* AlphaOf(Component& c) {
  if (auto* s = dynamic_cast<Sprite*>(&c)) return &s->color.a;
  if (auto* i = dynamic_cast<Image*>(&c)) return &i->color.a;
  if (auto* l = dynamic_cast<Label*>(&c)) return &l->color.a;
  if (auto* b = dynamic_cast<Button*>(&c)) return &b->normalColor.a;
  return nullptr;
}
}  // namespace

void Animator::CaptureAlphas(GameObject& o) {
  for (const auto& c : o.Components())
    if (std::uint8_t* a = AlphaOf(*c)) baseAlphas_[c.get()] = *a;
  for (GameObject* child : o.Children()) CaptureAlphas(*child);
}

// The alpha of everything drawn on this object, multiplied into each one's own.
void Animator::SetAlpha(GameObject& o, float alpha) {
  const float k = std::clamp(alpha, 0.0f, 1.0f);
  for (const auto& c : o.Components())
    if (std::uint8_t* a = AlphaOf(*c)) {
      const auto base = baseAlphas_.find(c.get());
      const float own = base == baseAlphas_.end() ? 255.0f : static_cast<float>(base->second);
      *a = static_cast<std::uint8_t>(own * k + 0.5f);
    }
  for (GameObject* child : o.Children()) SetAlpha(*child, alpha);
}

void Animator::Play(std::string_view stateName) {
  if (!states.contains(stateName)) return;
  if (!captured_) {
    baseScale_ = gameObject().localScale().x;
    // What each part looks like at rest: a fade never makes a see-through part solid.
    CaptureAlphas(gameObject());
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
