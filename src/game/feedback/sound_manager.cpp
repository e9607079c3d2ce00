#include "game/feedback/sound_manager.h"

#include <array>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

struct ClipEntry {
  SoundManager::AudioClip* field;
  std::string_view resourceName;
  std::string_view requestName;
  engine::ClipMix mix;
};

// Table order is the load order. The clips share one peak, so the levels are the mix: music
// under everything, the shot (up to 60 a second) well under a pop, the big explosions loudest.
// The voice limits keep a burst of splits from stacking into noise; a shot lasts about five
// frames, so five copies let each one end before a new one takes its place. The sounds heard
// over and over vary their pitch a little from play to play, the pops most, as bubbles differ.
const std::array<ClipEntry, 10> kClips{{
    {&SoundManager::playerShoot, "PlayerShoot", "Shoot", {0.20f, 5, 60.0f}},
    {&SoundManager::EnemyPop, "EnemyPop", "Pop", {0.45f, 4, 250.0f}},
    {&SoundManager::playerPop, "PlayerExplode", "PlayerPop", {1.00f, 1}},
    {&SoundManager::buttonPress, "ButtonSound", "Button", {0.60f, 2}},
    {&SoundManager::deniedSound, "Denied", "Denied", {0.60f, 1}},
    {&SoundManager::bgMusic, "backgroundmusic", "BgMusic", {0.15f, 1}},
    {&SoundManager::victorySound, "VictorySound", "VictorySound", {0.80f, 1}},
    {&SoundManager::gameBossSmallExplosions, "GameBossSmallExplosions", "GameBossSmallExplosions", {1.00f, 3, 150.0f}},
    {&SoundManager::useSkill, "UseSkillSound", "useSkill", {0.70f, 1}},
    {&SoundManager::GameOverSound, "GameOverSound", "GameOverSound", {0.80f, 1}},
}};

}  // namespace

void SoundManager::Start() {
  for (const ClipEntry& e : kClips) {
    const std::string name(e.resourceName);
    *e.field = engine().services.audio->LoadClip(name, e.mix) ? name : std::string();
  }
  audioSrc = engine::GameObject::HandleOf(gameObject().GetComponent<engine::AudioSource>());
}

void SoundManager::PlaySound(std::string_view clip) {
  engine::AudioSource* source = audioSrc.Get();
  if (!source) return;
  for (const ClipEntry& e : kClips) {
    if (e.requestName != clip) continue;
    if (!e.field->empty()) source->PlayOneShot(*e.field);
    return;
  }
}
