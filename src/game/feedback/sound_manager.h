#pragma once
// SoundManager: the ten sound clips and the one audio source every sound effect goes through.

#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "game/state/process_statics.h"

class SoundManager : public engine::Behaviour {
 public:
  // A clip is the resource name it was loaded from; empty when it could not be loaded.
  using AudioClip = std::string;
  static inline AudioClip playerShoot;
  static inline AudioClip EnemyPop;
  static inline AudioClip playerPop;
  static inline AudioClip buttonPress;
  static inline AudioClip deniedSound;
  static inline AudioClip bgMusic;
  static inline AudioClip victorySound;
  static inline AudioClip gameBossSmallExplosions;
  static inline AudioClip useSkill;
  static inline AudioClip GameOverSound;
  // The audio source of the latest SoundManager started.
  static inline engine::Handle<engine::AudioSource> audioSrc;

  void Start() override;

  // Plays the clip of a request name ("Pop", "useSkill", …) once over the source; the match is
  // exact, case included, and an unknown name plays nothing. Callers check the sound setting.
  static void PlaySound(std::string_view clip);
};

inline const StaticsReset kSoundManagerReset{[] {
  for (SoundManager::AudioClip* c :
       {&SoundManager::playerShoot, &SoundManager::EnemyPop, &SoundManager::playerPop, &SoundManager::buttonPress,
        &SoundManager::deniedSound, &SoundManager::bgMusic, &SoundManager::victorySound,
        &SoundManager::gameBossSmallExplosions, &SoundManager::useSkill, &SoundManager::GameOverSound})
    c->clear();
  SoundManager::audioSrc.Reset();
}};
