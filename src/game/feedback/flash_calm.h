#pragma once
// Reduced flashing: while the player's preference is on, a flash (a glow the game switches on and
// off, a hit blink's colour) is drawn at most three times a second, each fading in and out, as
// the guidelines for photosensitive players ask. Only the drawing changes: the game switches its
// flash objects and colours exactly as before, and nothing here draws a random number.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/sprite.h"

// How strongly a flash is drawn, 0 … 1, from whether the game shows it: it rises and falls
// softly, and a new flash starts no sooner than kMinGap after the start of the one before, so
// that no second holds more than three.
class FlashEnvelope {
 public:
  static constexpr float kMinGap = 0.34f;
  static constexpr float kRise = 0.1f, kFall = 0.2f;

  // After `dt` seconds in which the game showed the flash (`shown`) or not.
  float Step(bool shown, float dt);
  // The drawn strength eased, for an alpha or a blend.
  float Eased() const;
  // Whether the last Step started a flash.
  bool Started() const { return started_; }

 private:
  float level_ = 0;
  float sinceStart_ = kMinGap;
  bool rising_ = false;
  bool started_ = false;
};

// The calm stand-in of a flash object: a sibling in the flash's place with the flash's look,
// drawn by the envelope while reduced flashing is on (the flash's own sprite then draws nothing);
// with it off the stand-in draws nothing and the flash draws itself.
class CalmFlash : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> flash;
  engine::Handle<engine::Sprite> flashSprite;
  engine::Handle<engine::Sprite> standIn;
  engine::Color colour;  // the flash's own sprite colour

  void LateUpdate() override;
  float DrawnAlpha() const;  // 0 … 1, for the tests and the flash-rate measurement

 private:
  FlashEnvelope envelope_;
};

// Gives the flash object `flash` (a child with a sprite) its calm stand-in.
CalmFlash& AddCalmFlash(engine::GameObject& flash);

// The angular pace of a throb that swells once every `radiansPerThrob` of its phase: `pace` as it
// is, held to two throbs a second while reduced flashing is on.
float CalmThrobPace(float pace, float radiansPerThrob);

// A hit blink's colour, shown through this component: at once while reduced flashing is off,
// blended in and out by the envelope while it is on.
class CalmTint : public engine::Behaviour {
 public:
  engine::Handle<engine::Sprite> sprite;
  engine::Color rest{255, 255, 255, 255};  // the colour between blinks

  // What the game would set the sprite's colour to.
  void Show(engine::Color c);
  void LateUpdate() override;

 private:
  engine::Color target_{255, 255, 255, 255};
  engine::Color blink_{255, 255, 255, 255};  // the last colour other than the rest
  FlashEnvelope envelope_;
  bool blending_ = false;
};
