#include "game/level/fps.h"

#include <string>

#include "engine/engine.h"

namespace {
// Far above a float's relative rounding, far below one frame in the rates a screen shows.
constexpr double kRateTolerance = 1e-5;
}  // namespace

void FPS::Update() {
  const engine::TimeState& t = engine().time;
  if (t.unscaledTime <= _timer) return;
  // A zero-length frame has no rate to show.
  if (t.unscaledDeltaTime <= 0) return;
  // The frame time is kept in single precision: 1/60 s reads back as a rate a hair under 60, and
  // that rounding must not cost a whole frame in the integer part.
  const double rate = 1.0 / static_cast<double>(t.unscaledDeltaTime);
  if (engine::Label* label = _fpsText.Get())
    label->SetText(std::to_string(static_cast<int>(rate * (1 + kRateTolerance))));
  _timer = static_cast<float>(t.unscaledTime) + _hudRefreshRate;
}
