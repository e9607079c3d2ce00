#include "app/replay_pacer.h"

#include "engine/engine.h"

namespace app {

void ReplayPacer::Tick(engine::Engine& engine) {
  using engine::Key;
  const engine::InputState& in = engine.input;
  if (in.GetKeyDown(Key::Escape) || player_.Finished()) {
    engine.quitRequested = true;
    return;
  }
  if (in.GetKeyDown(Key::P) || in.GetKeyDown(Key::PadStart)) paused_ = !paused_;
  // A window that loses focus holds the replay, as it would hold a battle.
  if (in.GetKeyDown(Key::FocusLost)) paused_ = true;
  if (in.GetKeyDown(Key::Alpha1)) speed_ = 1;
  if (in.GetKeyDown(Key::Alpha2)) speed_ = 2;
  if (in.GetKeyDown(Key::Alpha4)) speed_ = 4;
  if (paused_) {
    if (engine.onDraw) engine.onDraw(engine);
    return;
  }
  for (int i = 0; i < speed_ && !player_.Finished(); ++i) player_.Step();
}

}  // namespace app
