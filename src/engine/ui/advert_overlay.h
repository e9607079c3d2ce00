#pragma once
// The full-screen panel of a playing rewarded video: title, countdown, progress bar and a close
// button. The local advert service shows it, and so does a replay, so that recorded touches
// land on the same buttons.

#include <functional>

#include "engine/engine_fwd.h"
#include "engine/handle.h"

namespace engine {

class AdvertOverlay {
 public:
  void Show(Engine& engine, bool testMode, std::function<void()> onClose);
  // The countdown shows whole seconds left; the bar fills as the advert plays.
  void Update(double secondsLeft, double advertSeconds);
  // With `silence`, the close button loses its listener first (for an owner going away).
  void Remove(Engine& engine, bool silence = false);
  bool IsShown() const { return static_cast<bool>(root_); }

 private:
  Handle<GameObject> root_;
  Handle<Label> countdown_;
  Handle<Image> progress_;
};

}  // namespace engine
