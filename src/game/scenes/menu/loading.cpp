#include "game/scenes/menu/loading.h"

#include "engine/engine.h"
#include "game/state/level_finish_true_false.h"

void Loading::Awake() { engine().time.targetFrameRate = kTargetFrameRate; }

// The main menu replaces this scene once the background load is done.
void Loading::Start() { engine().LoadSceneAsync(LevelFinishTrueFalse.sceneMain); }
