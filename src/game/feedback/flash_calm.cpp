#include "game/feedback/flash_calm.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "game/state/preferences.h"

namespace {

std::uint8_t Scaled(std::uint8_t v, float k) { return static_cast<std::uint8_t>(static_cast<float>(v) * k + 0.5f); }

engine::Color Blend(engine::Color a, engine::Color b, float k) {
  auto mix = [k](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * k + 0.5f);
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

float FlashEnvelope::Step(bool shown, float dt) {
  sinceStart_ += dt;
  started_ = false;
  if (shown && !rising_ && sinceStart_ >= kMinGap) {
    rising_ = true;
    started_ = true;
    sinceStart_ = 0;
  }
  // A flash shown again too soon waits, fading, for its turn.
  if (!shown) rising_ = false;
  level_ = rising_ ? std::min(1.0f, level_ + dt / kRise) : std::max(0.0f, level_ - dt / kFall);
  return level_;
}

float FlashEnvelope::Eased() const { return level_ * level_ * (3 - 2 * level_); }

void CalmFlash::LateUpdate() {
  engine::Sprite* own = standIn.Get();
  engine::GameObject* f = flash.Get();
  engine::Sprite* theirs = flashSprite.Get();
  if (!own) return;
  if (!Preferences.reducedFlashOnOff || !f) {
    own->enabled = false;
    if (theirs) theirs->enabled = true;
    return;
  }
  if (theirs) {
    theirs->enabled = false;
    colour = theirs->color;
  }
  // The flash may pulse or turn; the stand-in follows it.
  gameObject().SetLocalPosition(f->localPosition());
  gameObject().SetLocalEuler(f->localEuler());
  gameObject().SetLocalScale(f->localScale());
  envelope_.Step(f->activeSelf(), static_cast<float>(engine().time.deltaTime));
  const float k = envelope_.Eased();
  own->enabled = k > 0;
  own->color = {colour.r, colour.g, colour.b, Scaled(colour.a, k)};
}

float CalmFlash::DrawnAlpha() const {
  const engine::Sprite* own = standIn.Get();
  return own && own->enabled ? static_cast<float>(own->color.a) / 255.0f : 0.0f;
}

CalmFlash& AddCalmFlash(engine::GameObject& flash) {
  engine::GameObject* parent = flash.Parent();
  engine::GameObject& stand = parent ? parent->AddChild(flash.name + "Calm") : flash.engine().CreateObject(flash.name + "Calm");
  stand.SetLocalPosition(flash.localPosition());
  CalmFlash& calm = stand.AddComponent<CalmFlash>();
  calm.flash = flash.GetHandle();
  if (engine::Sprite* s = flash.GetComponent<engine::Sprite>()) {
    calm.flashSprite = engine::HandleTo(*s);
    calm.colour = s->color;
    engine::Sprite& copy = stand.AddComponent<engine::Sprite>(s->shape, s->size, s->color, s->sortingOrder);
    copy.enabled = false;
    calm.standIn = engine::HandleTo(copy);
  }
  return calm;
}

float CalmThrobPace(float pace, float radiansPerThrob) {
  constexpr float kCalmThrobsPerSecond = 2;
  return Preferences.reducedFlashOnOff ? std::min(pace, kCalmThrobsPerSecond * radiansPerThrob) : pace;
}

void CalmTint::Show(engine::Color c) {
  target_ = c;
  if (c != rest) blink_ = c;
  if (!Preferences.reducedFlashOnOff)
    if (engine::Sprite* s = sprite.Get()) s->color = c;
}

void CalmTint::LateUpdate() {
  if (!Preferences.reducedFlashOnOff) return;
  envelope_.Step(target_ != rest, static_cast<float>(engine().time.deltaTime));
  const float k = envelope_.Eased();
  // Between blinks the colour is the game's; only a blink, and its last fading frame, is drawn here.
  if (k <= 0 && !blending_) return;
  blending_ = k > 0;
  if (engine::Sprite* s = sprite.Get()) s->color = Blend(rest, blink_, k);
}
