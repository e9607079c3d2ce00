#include "game/dev/start_level_directly.h"

#include "engine/engine.h"
#include "game/level/button_handler.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/save_manager.h"

namespace game {

void StartLevelDirectly(engine::Engine& engine, int slot) {
  if (slot < 1 || slot > 8) return;
  // The menu that would have loaded the save is skipped: load it here, as the menu's save manager
  // would, and copy it into the records now, so the slot's number and the passed-level count are
  // those of the saved game when the battle scene is built.
  SaveManager* save = SaveManager::instance.Get();
  if (!save) save = &engine.CreateObject("SaveManager").AddComponent<SaveManager>();
  save->InputDataOnStart();
  ButtonHandler::ChooseLevel(slot);
  engine.LoadScene(LevelFinishTrueFalse.sceneGame);
}

}  // namespace game
