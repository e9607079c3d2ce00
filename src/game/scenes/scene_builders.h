#pragma once
// The builders of the four scenes and of the parts the battle scene is assembled from.

#include <array>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class Engine;
}
class ActivateSkill;

namespace game {

void BuildLoadingScene(engine::Engine& engine);
void BuildMainScene(engine::Engine& engine);
void BuildGameScene(engine::Engine& engine);
void BuildHowToPlayScene(engine::Engine& engine);

// Parts of the battle scene.
void BuildBattleField(engine::Engine& engine);  // edges, markers, level director, banners, win screen
void BuildShip(engine::Engine& engine);         // the ship, its weapon, the lose screen and second-life offer
void BuildBattleHud(engine::Engine& engine);    // score, timer, currencies, pause, retry, frame counter
void BuildProjectilePanels(engine::Engine& engine);  // the bar of projectile panels beside the tips label
void BuildBackdrop(engine::Engine& engine);     // the starfield behind the play field
void BuildFieldEdges(engine::Engine& engine);   // the tagged edges bubbles turn at and shots end at
// The field both the battle and the tutorial play on: the camera, the backdrop and the edges.
void BuildPlayField(engine::Engine& engine);

// The pieces of the ship that both the battle and the tutorial fly.
struct ShipModels {
  std::array<engine::Handle<engine::GameObject>, 6> playerTypes;
  engine::Handle<engine::GameObject> engine, bubble, shield, explosion;
};
ShipModels AddShipModels(engine::Engine& engine, engine::GameObject& ship);  // PlayerTypeSc and the parts
void AddShipMovement(engine::GameObject& ship, const ShipModels& models);   // drag, keys and the screen clamp
// The red, green and shield buttons with ActivateSkill on their root object.
ActivateSkill& BuildSkillButtons(engine::Engine& engine, engine::GameObject& ship, engine::GameObject& shield);

// Parts every scene with sounds and messages has.
void BuildSoundObjects(engine::Engine& engine);  // SoundManager with its audio source and music, SoundAttachToButton
void BuildAlertBanner(engine::Engine& engine, float y);  // GameAlerts with GameAlertText, centred at height y
void BuildTipsLabel(engine::Engine& engine, engine::Vec2 at);
void BuildTouchEffect(engine::Engine& engine);  // TouchAnimSc with its ring

}  // namespace game
