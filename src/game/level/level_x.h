#pragma once
// LevelX: runs one level: three waves of random bubbles, the boss slot, the gold-wave chance,
// the first-win bookkeeping of the slot and the win screen.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "game/state/level_run.h"
#include "game/state/process_statics.h"
#include "game/state/tags.h"

class LevelX : public engine::Behaviour {
 public:
  using Object = engine::Handle<engine::GameObject>;

  // Bubble templates per colour; one entry is drawn per spawn.
  std::vector<engine::Template> blackEnemyArray, blueEnemyArray, cancelEnemyArray, goldEnemyArray, greenEnemyArray,
      lightningEnemyArray, orangeEnemyArray, pinkEnemyArray, purpleEnemyArray, redEnemyArray;
  // Six bosses: GameBoss01Script … GameBoss05Script, then GameBoss07Script.
  std::vector<engine::Template> gameBossArray;
  Object gameBossUniversalCanvas, gameBoss01Canvas, gameBoss02Canvas, gameBoss03Canvas, gameBoss04Canvas,
      gameBoss05Canvas;
  Object firstWaveText, secondWaveText, thirdWaveText, gameBossText, goldWaveText;
  Object topAlert, rightAlert, bottomAlert, leftAlert;
  Object playerMoneyScore, timer;
  Object youWinScene;
  Object x2AdButton, x2AdButtonGrey;
  Object spawnPos1;

  int blackEnemyInstantiateCount = 0, blueEnemyInstantiateCount = 0, cancelEnemyInstantiateCount = 0,
      goldEnemyInstantiateCount = 0, greenEnemyInstantiateCount = 0, lightningEnemyInstantiateCount = 0,
      orangeEnemyInstantiateCount = 0, pinkEnemyInstantiateCount = 0, purpleEnemyInstantiateCount = 0,
      redEnemyInstantiateCount = 0;
  int blackEnemyRandomNumber = 0, blueEnemyRandomNumber = 0, cancelEnemyRandomNumber = 0, goldEnemyRandomNumber = 0,
      greenEnemyRandomNumber = 0, lightningEnemyRandomNumber = 0, orangeEnemyRandomNumber = 0,
      pinkEnemyRandomNumber = 0, purpleEnemyRandomNumber = 0, redEnemyRandomNumber = 0;
  int enemyInstantiateNumber = 0;   // the colour drawn last
  int instantiatedEnemyNumber = 0;  // bubbles spawned in the current wave
  int goldEnemyInstantiateNumber = 0;
  int chance1 = 0, chance2 = 0;  // the gold-wave dice

  bool firstWave = false, firstWaveFinishedInstantiate = false, firstWaveDestroyed = false;
  bool secondWave = false, secondWaveFinishedInstantiate = false, secondWaveDestroyed = false;
  bool thirdWave = false, thirdWaveFinishedInstantiate = false, thirdWaveDestroyed = false;
  bool gameBoss = false, gameBossFinishedInstantiate = false, gameBossDestroyed = false;
  bool goldWave = false, goldWaveFinishedInstantiate = false, goldWaveDestroyed = false;
  bool youWinShowOnetime = false;
  bool gameBossDestroyedReal = false;  // a boss was spawned and its defeat is still to be recorded
  bool canContinue = false;            // the boss choice has succeeded

  std::array<std::string_view, tags::kEnemyAndBossTags.size()> enemyAndBossTags = tags::kEnemyAndBossTags;

  static inline engine::Handle<LevelX> instance;
  static inline int& levelToBeat = LevelRun.levelToBeat;

  static constexpr int kFirstWaveCount = 8, kSecondWaveCount = 8, kThirdWaveCount = 10;
  static constexpr int kMaxPerColourInWave = 2;
  static constexpr int kGoldWaveCount = 11;
  static constexpr double kWaveBannerSeconds = 3, kBossBannerSeconds = 2, kBossAlertSeconds = 1.8;
  static constexpr double kWaveDelaySeconds = 1, kGoldSpawnDelaySeconds = 0.2;
  static constexpr float kSpawnHalfWidth = 2, kBossSpawnAbove = 5;

  void Awake() override;
  void Start() override;
  void Update() override;

  void AddHealthForGameBossAndEnemyBubbles();
  bool CheckEnemiesTag(std::span<const std::string_view> arrayOfTags) const;
  mutable Object lastEnemyFound_;  // asked first by CheckEnemiesTag
  void UpdateLeaderboardScore();
  engine::Sequence InstantiateRandomEnemiesAfter(int numberOfEnemiesToInstantiate, bool wave01, bool wave02,
                                                 bool wave03);
  void InstantiateRandomEnemies(int numberOfEnemiesToInstantiate, bool wave01, bool wave02, bool wave03);
  engine::Sequence GoldWave();
  void GameBossCheckAndInstantiate();
  void InstantiateGameBoss();
  void GameBossDestroyed();
  void StartPractice(int bossIndex);

  // The lists and counters by colour number 0 … 9 (black, blue, cancel, gold, green, lightning,
  // orange, pink, purple, red).
  std::vector<engine::Template>& EnemyArray(int colour);
  int& EnemyInstantiateCount(int colour);
  int& EnemyRandomNumber(int colour);

 private:
  struct Wave {
    bool LevelX::*started;
    bool LevelX::*finishedInstantiate;
    bool LevelX::*destroyed;
    bool LevelX::*previousDestroyed;  // null for the first wave
    Object LevelX::*banner;
    int count;
    int number;
  };
  static const std::array<Wave, 3> kWaves;

  void RunWave(const Wave& wave);
  bool BossSlot();
  void BossPhaseEnd();
  void Win();
  engine::Sequence Deactivate(Object object, double seconds);
  engine::Sequence GameBossAlerts();
  void SpawnAtSpawnLine(const engine::Template& t);

  bool firstWin_ = false;  // this level paid the first-win bookkeeping of its slot
  int goldSequencesRunning_ = 0;
};

inline const StaticsReset kLevelXReset{[] { LevelX::instance.Reset(); }};
