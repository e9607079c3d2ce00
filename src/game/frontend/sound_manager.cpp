#include "game/frontend/sound_manager.h"

#include <array>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

struct ClipEntry {
  SoundManager::AudioClip* field;
  std::string_view resourceName;
  std::string_view requestName;
};

// Table order is the load order.
const std::array<ClipEntry, 10> kClips{{
    {&SoundManager::playerShoot, "PlayerShoot", "Shoot"},
    {&SoundManager::EnemyPop, "EnemyPop", "Pop"},
    {&SoundManager::playerPop, "PlayerExplode", "PlayerPop"},
    {&SoundManager::buttonPress, "ButtonSound", "Button"},
    {&SoundManager::deniedSound, "Denied", "Denied"},
    {&SoundManager::bgMusic, "backgroundmusic", "BgMusic"},
    {&SoundManager::victorySound, "VictorySound", "VictorySound"},
    {&SoundManager::gameBossSmallExplosions, "GameBossSmallExplosions", "GameBossSmallExplosions"},
    {&SoundManager::useSkill, "UseSkillSound", "useSkill"},
    {&SoundManager::GameOverSound, "GameOverSound", "GameOverSound"},
}};

}  // namespace

void SoundManager::Start() {
  for (const ClipEntry& e : kClips) {
    const std::string name(e.resourceName);
    *e.field = engine().services.audio->LoadClip(name) ? name : std::string();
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
