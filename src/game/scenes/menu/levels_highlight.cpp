#include "game/scenes/menu/levels_highlight.h"

#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/state/level_finish_true_false.h"

namespace {
constexpr double kPulseSeconds = 1.6;
constexpr float kPi = 3.14159265f;
}  // namespace

bool LevelsHighlight::NoLevelWonYet() {
  const auto& lf = LevelFinishTrueFalse;
  return lf.totalLevelPassCount == 0 || (lf.totalLevelPassCount == 1 && lf.totalLevelPassCountNotZero);
}

void LevelsHighlight::Start() {
  const bool tutorial = std::exchange(afterTutorial, false);
  const bool show = tutorial || NoLevelWonYet();
  if (engine::Image* r = ring.Get()) r->gameObject().SetActive(show);
  if (show)
    game::Events().Write(engine(), "highlight",
                         {{"target", "LevelsButton"}, {"reason", tutorial ? "tutorial" : "first_level"}});
}

// A slow breath of the ring's glow, on real time so it never stops.
void LevelsHighlight::Update() {
  engine::Image* r = ring.Get();
  if (!r || !r->gameObject().activeSelf()) return;
  const double phase = std::fmod(engine().time.unscaledTime, kPulseSeconds) / kPulseSeconds;
  const float breath = 0.5f + 0.5f * std::sin(2 * kPi * static_cast<float>(phase));
  r->color.a = static_cast<std::uint8_t>(90 + 165 * breath);
}
