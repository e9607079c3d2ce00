#include "game/level/fps.h"

#include <string>

#include "engine/engine.h"

void FPS::Update() {
  const engine::TimeState& t = engine().time;
  if (t.unscaledTime <= _timer) return;
  // A zero-length frame has no rate to show.
  if (t.unscaledDeltaTime <= 0) return;
  if (engine::Label* label = _fpsText.Get())
    label->SetText(std::to_string(static_cast<int>(1.0f / t.unscaledDeltaTime)));
  _timer = static_cast<float>(t.unscaledTime) + _hudRefreshRate;
}
