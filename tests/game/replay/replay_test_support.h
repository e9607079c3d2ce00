#pragma once
// A short battle's replay, two seconds of empty frames, for the pages that list kept replays.

#include "engine/replay.h"
#include "game/state/build_settings.h"

namespace replaytest {

inline engine::Replay ShortReplay() {
  engine::Replay r;
  r.gameVersion = build_settings::kGameVersion;
  r.scene = "Scenes/Game";
  r.random = {1, 2, 3, 4};
  r.frames.assign(120, {});
  for (auto& f : r.frames) f.dt = 1.0 / 60;
  return r;
}

}  // namespace replaytest
