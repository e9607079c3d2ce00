#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/ui/widgets.h"
#include "game/frontend/main_menu_sc.h"
#include "game/scenes/canvas_widgets.h"
#include "game/scenes/level_page.h"
#include "game/scenes/scene_builders.h"
#include "game/state/save_manager.h"

namespace game {

// A stand-in menu with the game's title until the menu pages exist.
void BuildMainScene(engine::Engine& engine) {
  // First, so the save is in the statics before any menu behaviour's first frame reads them.
  engine.CreateObject("SaveManager").AddComponent<SaveManager>();
  BuildSoundObjects(engine);
  BuildAlertBanner(engine);
  engine::GameObject& menu = engine.CreateObject("MainMenu");
  menu.AddComponent<MainMenuSc>();
  engine::Shape sky = engine::Shape::Of(engine::ShapeKind::Box);
  sky.fill = {20, 26, 62, 255};
  menu.AddComponent<engine::Sprite>(sky, engine::Vec2{12, 20}, engine::Color{}, -20);
  AddCanvasLabel(menu, "Title", "Bubble Siege", {0, 500}, 120, 1, {255, 255, 255, 255}).bold = true;
  AddCanvasLabel(menu, "Subtitle", "Main menu", {0, 330}, 60, 1, {190, 210, 255, 255});
  BuildLevelPage(engine, &menu);
}

}  // namespace game
