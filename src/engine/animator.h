#pragma once
// Plays named animation states on its object: fades and scales over a duration, and, for states
// that move, carries the object along a straight stretch and turns it.
// Unknown state names do nothing.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class Component;
class GameObject;

struct AnimationState {
  float duration = 0.3f;
  float fromAlpha = 1, toAlpha = 1;
  float fromScale = 1, toScale = 1;
  bool loop = false;
  bool useUnscaledTime = false;
  // A moving state sets the local position and the turn in the view plane (degrees) as it plays.
  bool moves = false;
  Vec3 fromPosition{}, toPosition{};
  float fromDegrees = 0, toDegrees = 0;
};

class Animator : public Behaviour {
 public:
  std::map<std::string, AnimationState, std::less<>> states;
  std::string defaultState;  // played whenever the object becomes active

  void Play(std::string_view stateName);
  const std::string& CurrentState() const { return current_; }
  bool IsPlaying() const { return !current_.empty(); }

  void OnEnable() override;
  void Update() override;

 private:
  void Apply(float t);
  void CaptureAlphas(GameObject& o);
  void SetAlpha(GameObject& o, float alpha);
  std::string current_;
  // The alpha of each part of the object when it first played; parts made later count as opaque.
  std::map<const Component*, std::uint8_t> baseAlphas_;
  float elapsed_ = 0;
  float baseScale_ = 1;
  bool captured_ = false;
};

}  // namespace engine
