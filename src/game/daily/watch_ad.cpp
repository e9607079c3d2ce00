#include "game/daily/watch_ad.h"

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/state/level_run.h"
#include "game/state/player_stats.h"

void WatchAd::WatchAdButton() {
  if (engine::GameObject* panel = stayAliveText.Get()) panel->SetActive(false);
  PlayerStats.shieldDeploy = true;
  LevelRun.playerCanMove = true;
  LevelRun.playerCanShoot = true;
  stopDeathCountdown = true;
  PlayerStats.playerDead = false;
  engine().time.timeScale = 1;
  game::Events().Write(engine(), "offer_taken");
}
