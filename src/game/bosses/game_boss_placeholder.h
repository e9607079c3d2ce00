#pragma once
// The bosses still to come, on the real frame: health, patrol, hits, poison, blink, thresholds and
// defeat work, with no attacks of their own and no half-health attack yet.

#include "engine/handle.h"
#include "game/bosses/boss_frame.h"
#include "game/state/process_statics.h"

template <int kTableIndex>
class GameBossPlaceholderScript : public BossFrame {
 public:
  static inline engine::Handle<GameBossPlaceholderScript> instance;

  GameBossPlaceholderScript() : BossFrame(kTableIndex, false) {}
  void Awake() override { instance = engine::GameObject::HandleOf(this); }
};

using GameBoss02Script = GameBossPlaceholderScript<1>;
using GameBoss03Script = GameBossPlaceholderScript<2>;

inline const StaticsReset kGameBossPlaceholderReset{[] {
  GameBoss02Script::instance.Reset();
  GameBoss03Script::instance.Reset();
}};
