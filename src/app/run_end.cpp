#include "app/run_end.h"

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/state/save_manager.h"
#include "platform/quit_signals.h"

namespace app {

void QuitWhenAsked(engine::Engine& engine) {
  if (platform::QuitSignalled() || game::Events().Failed()) engine.quitRequested = true;
}

int EndRun(int status) {
  if (SaveManager* manager = SaveManager::instance.Get()) manager->FlushPending("quit");
  game::Events().Close();
  return game::Events().Failed() ? 1 : status;
}

}  // namespace app
