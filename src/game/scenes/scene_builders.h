#pragma once
// The builders of the four scenes and of the parts the battle scene is assembled from.

#include "engine/math.h"

namespace engine {
class Engine;
}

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

// Parts every scene with sounds and messages has.
void BuildSoundObjects(engine::Engine& engine);  // SoundManager with its audio source, SoundAttachToButton
void BuildAlertBanner(engine::Engine& engine);   // GameAlerts with GameAlertText
void BuildTipsLabel(engine::Engine& engine, engine::Vec2 at);
void BuildTouchEffect(engine::Engine& engine);  // TouchAnimSc with its ring

}  // namespace game
