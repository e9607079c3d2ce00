#include "game/level/level_x.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/event_log.h"
#include "game/feedback/sound_manager.h"
#include "game/feedback/theme_music.h"
#include "game/online/leaderboard_report.h"
#include "game/state/build_settings.h"
#include "game/state/dev_options.h"
#include "game/level/you_win_star_reward.h"
#include "game/state/field_layout.h"
#include "game/state/game_boss_met.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/level_run.h"
#include "game/state/player_stats.h"
#include "game/state/save_manager.h"

namespace {

// There is no boss 06 in the rotation.
constexpr const auto& kBossNumbers = kGameBossNumbers;
// An index into gameBossArray, not a boss number: 3 is the fourth entry.
constexpr int kBossWithCloneName = 3;

}  // namespace

// Pointers to members let one RunWave serve all three waves. The fourth entry chains them: wave 2
// waits for firstWaveDestroyed, wave 3 for secondWaveDestroyed, and null lets wave 1 start at
// once.
const std::array<LevelX::Wave, 3> LevelX::kWaves{{
    {&LevelX::firstWave, &LevelX::firstWaveFinishedInstantiate, &LevelX::firstWaveDestroyed, nullptr,
     &LevelX::firstWaveText, kFirstWaveCount, 1},
    {&LevelX::secondWave, &LevelX::secondWaveFinishedInstantiate, &LevelX::secondWaveDestroyed,
     &LevelX::firstWaveDestroyed, &LevelX::secondWaveText, kSecondWaveCount, 2},
    {&LevelX::thirdWave, &LevelX::thirdWaveFinishedInstantiate, &LevelX::thirdWaveDestroyed,
     &LevelX::secondWaveDestroyed, &LevelX::thirdWaveText, kThirdWaveCount, 3},
}};

// One drawn colour number indexes this table and the two below, so all three must keep the same
// order. at() throws for a number outside 0 … 9.
std::vector<engine::Template>& LevelX::EnemyArray(int colour) {
  static constexpr std::array<std::vector<engine::Template> LevelX::*, 10> kArrays{
      &LevelX::blackEnemyArray,  &LevelX::blueEnemyArray,      &LevelX::cancelEnemyArray, &LevelX::goldEnemyArray,
      &LevelX::greenEnemyArray,  &LevelX::lightningEnemyArray, &LevelX::orangeEnemyArray, &LevelX::pinkEnemyArray,
      &LevelX::purpleEnemyArray, &LevelX::redEnemyArray};
  return this->*kArrays.at(static_cast<std::size_t>(colour));
}

// The tally per colour that InstantiateRandomEnemies resets for each wave and checks against the
// cap.
int& LevelX::EnemyInstantiateCount(int colour) {
  static constexpr std::array<int LevelX::*, 10> kCounts{
      &LevelX::blackEnemyInstantiateCount,  &LevelX::blueEnemyInstantiateCount,
      &LevelX::cancelEnemyInstantiateCount, &LevelX::goldEnemyInstantiateCount,
      &LevelX::greenEnemyInstantiateCount,  &LevelX::lightningEnemyInstantiateCount,
      &LevelX::orangeEnemyInstantiateCount, &LevelX::pinkEnemyInstantiateCount,
      &LevelX::purpleEnemyInstantiateCount, &LevelX::redEnemyInstantiateCount};
  return this->*kCounts.at(static_cast<std::size_t>(colour));
}

// Keeps the template index drawn last for the colour; the spawn itself uses the local copy.
int& LevelX::EnemyRandomNumber(int colour) {
  static constexpr std::array<int LevelX::*, 10> kNumbers{
      &LevelX::blackEnemyRandomNumber,  &LevelX::blueEnemyRandomNumber,      &LevelX::cancelEnemyRandomNumber,
      &LevelX::goldEnemyRandomNumber,   &LevelX::greenEnemyRandomNumber,     &LevelX::lightningEnemyRandomNumber,
      &LevelX::orangeEnemyRandomNumber, &LevelX::pinkEnemyRandomNumber,      &LevelX::purpleEnemyRandomNumber,
      &LevelX::redEnemyRandomNumber};
  return this->*kNumbers.at(static_cast<std::size_t>(colour));
}

void LevelX::Awake() { AddHealthForGameBossAndEnemyBubbles(); }

// The bases are not saved, so every run climbs them again to the number of passed levels.
void LevelX::AddHealthForGameBossAndEnemyBubbles() {
  // levelToBeat is static and outlives this object, so a later level adds only the difference.
  // With 5 levels passed and levelToBeat at 3, the loop runs twice and adds 3 to the bubbles, 120
  // to the bosses and 1 to the poison cloud.
  while (levelToBeat < LevelFinishTrueFalse.totalLevelPassCount) {
    levelToBeat += 1;
    LevelFinishTrueFalse.enemyBubbleBaseHealth += 1.5f;
    LevelFinishTrueFalse.gameBossBaseHealth += 60;
    LevelFinishTrueFalse.poisonCloudBaseHealth += 0.5f;
  }
}

void LevelX::Start() {
  instance = engine::GameObject::HandleOf(this);
  // The integer Range leaves out its upper bound, as the index draws below rely on, so each die
  // gives 0 … 5. With even draws they match in 6 of 36 cases, one level in six.
  chance1 = engine().random.Range(0, 6);
  chance2 = engine().random.Range(0, 6);
  if (game::PracticeRun()) StartPractice(game::devOptions.boss);
}

// As if the three waves were cleared, with the practised boss chosen; nothing is saved in a
// practice run, so the choice and the defeat flags here never reach the save file.
void LevelX::StartPractice(int bossIndex) {
  // With the started flags up and no finishedInstantiate flag set, RunWave has nothing to do, and
  // BossSlot can act in the first Update.
  firstWave = firstWaveDestroyed = secondWave = secondWaveDestroyed = thirdWave = thirdWaveDestroyed = true;
  // An index outside the table still skips the waves but leaves the stored boss choice as it was.
  if (bossIndex < 0 || bossIndex >= static_cast<int>(kBossNumbers.size())) return;
  LevelFinishTrueFalse.storeGameBossIndex = bossIndex;
  LevelFinishTrueFalse.storeGameBossindexTrueFalse = true;
  // A boss still marked as defeated would be passed over and redrawn by
  // GameBossCheckAndInstantiate.
  GameBossWasDefeat(kBossNumbers[static_cast<std::size_t>(bossIndex)]) = false;
}

bool LevelX::CheckEnemiesTag(std::span<const std::string_view> arrayOfTags) const {
  // The enemy found last time is asked first: a boss lives through its whole fight, and the
  // walk over every object each frame was a twentieth of a boss frame.
  if (const engine::GameObject* last = lastEnemyFound_.Get(); last && engine::Engine::HasTagIn(*last, arrayOfTags))
    return false;
  engine::GameObject* found = engine().FirstWithTagIn(arrayOfTags);
  lastEnemyFound_ = engine::GameObject::HandleOf(found);
  return found == nullptr;
}

void LevelX::Update() {
  if (!PlayerStats.phoneSoundOnOff)
    if (engine::AudioSource* src = SoundManager::audioSrc.Get()) src->SetVolume(0);

  // The order of kWaves matters: a wave cleared here raises the flag that the next entry reads
  // later in the same pass.
  for (const Wave& wave : kWaves) RunWave(wave);

  // A frame in which the slot acted is left out, so the end of the boss phase is looked for from
  // the next frame on.
  if (!BossSlot()) BossPhaseEnd();

  if (!goldWave && gameBossDestroyed && chance1 == chance2) {
    // This branch runs again each frame until goldWave is set. Once a sequence is waiting or a
    // gold bubble has been counted, one of the two numbers is above zero, which keeps the wave
    // from being announced again.
    if (goldSequencesRunning_ == 0 && goldEnemyInstantiateNumber == 0)
      game::Events().Write(engine(), "wave_announced", {{"wave", "gold"}});
    SetActive(goldWaveText, true);
    StartSequence(Deactivate(goldWaveText, kWaveBannerSeconds));
    StartSequence(GoldWave());
  } else if (goldWaveFinishedInstantiate && CheckEnemiesTag(enemyAndBossTags)) {
    goldWaveFinishedInstantiate = false;
    goldWaveDestroyed = true;
    game::Events().Write(engine(), "wave_cleared", {{"wave", "gold"}});
  } else if (firstWaveDestroyed && secondWaveDestroyed && thirdWaveDestroyed && gameBossDestroyed &&
             !youWinShowOnetime && (goldWaveDestroyed || chance1 != chance2)) {
    // Win raises youWinShowOnetime, so this happens once per level. With unequal dice no gold wave
    // is waited for.
    Win();
  }
}

// Each wave is announced in the frame the previous one is found empty.
void LevelX::RunWave(const Wave& wave) {
  if (!(this->*wave.started)) {
    if (wave.previousDestroyed && !(this->*wave.previousDestroyed)) return;
    SetActive(this->*wave.banner, true);
    this->*wave.started = true;
    game::Events().Write(engine(), "wave_announced", {{"wave", wave.number}});
    StartSequence(Deactivate(this->*wave.banner, kWaveBannerSeconds));
    StartSequence(InstantiateRandomEnemiesAfter(wave.count, wave.number == 1, wave.number == 2, wave.number == 3));
  } else if (this->*wave.finishedInstantiate && CheckEnemiesTag(enemyAndBossTags)) {
    // The flag goes up only after the spawn, so the empty field during the delay before it is not
    // taken for a cleared wave. Lowering it here makes the clearing count once.
    this->*wave.finishedInstantiate = false;
    this->*wave.destroyed = true;
    game::Events().Write(engine(), "wave_cleared", {{"wave", wave.number}});
  }
}

// True when the boss slot acted in this frame.
bool LevelX::BossSlot() {
  if (gameBoss || !thirdWaveDestroyed) return false;
  const int slot = LevelFinishTrueFalse.levelNumber;
  // Slots 4 and 8 hold a boss fight; the other six pass through without one.
  if (slot == 4 || slot == 8) {
    GameBossCheckAndInstantiate();
    // GameBossCheckAndInstantiate leaves canContinue false when it has no boss to offer, so the
    // event stands for a boss really spawned.
    if (canContinue) {
      game::Events().Write(engine(), "boss_slot", {{"slot", slot}, {"boss", LevelFinishTrueFalse.storeGameBossIndex}});
    }
    return true;
  }
  // Any other slot number (0 when no level button chose one) never gets past the boss slot.
  if (slot < 1 || slot > 8) return false;
  // Both flags go up as if a boss had been spawned, which lets BossPhaseEnd finish the phase in a
  // later frame, once the field is empty.
  gameBoss = true;
  gameBossFinishedInstantiate = true;
  game::Events().Write(engine(), "boss_slot", {{"slot", slot}, {"boss", engine::EventLog::Null{}}});
  return true;
}

void LevelX::BossPhaseEnd() {
  if (!gameBossFinishedInstantiate || !CheckEnemiesTag(enemyAndBossTags)) return;
  gameBossFinishedInstantiate = false;
  gameBossDestroyed = true;
  LevelFinishTrueFalse.playerFinishLevel = true;
  // InstantiateGameBoss hides these two for the length of the fight.
  SetActive(playerMoneyScore, true);
  SetActive(timer, true);
  const int slot = LevelFinishTrueFalse.levelNumber;
  if (slot < 1 || slot > 8 || LevelPassedFlag(slot) || game::PracticeRun()) return;
  // The first win of the slot in this cycle; a replay pays none of this.
  if (YouWinStarReward* stars = YouWinStarReward::instance.Get()) stars->GiveStarReward();
  LevelPassedFlag(slot) = true;
  // The difficulty bases catch up with this count in the Awake of the next LevelX.
  LevelFinishTrueFalse.totalLevelPassCount += 1;
  UpdateLeaderboardScore();
  PlayerStats.dailyPassLevelCountQuest03 += 1;
  firstWin_ = true;
}

void LevelX::Win() {
  youWinShowOnetime = true;
  GameBossDestroyed();
  const bool advertReady =
      engine().services.advertising->IsReady(std::string(build_settings::kRewardedVideoPlacement));
  // A practice run pays nothing, so there is nothing to double.
  SetActive(advertReady ? x2AdButtonGrey : x2AdButton, false);
  SetActive(advertReady ? x2AdButton : x2AdButtonGrey, !game::PracticeRun());
  LevelRun.bossDestoyedTurnOffCollider = true;
  LevelFinishTrueFalse.moveMoneyScTextToMiddle = true;
  SetActive(youWinScene, true);
  if (PlayerStats.phoneSoundOnOff) {
    if (engine::AudioSource* src = SoundManager::audioSrc.Get()) src->clip = SoundManager::victorySound;
    SoundManager::PlaySound("VictorySound");
  }
  SaveManager::saveAfterAction = true;
  ThemeMusic::Play({});  // the victory tune plays alone
  game::Events().Write(engine(), "level_won", {{"slot", LevelFinishTrueFalse.levelNumber}, {"first_win", firstWin_}});
}

void LevelX::UpdateLeaderboardScore() { ReportLevelsPassed(engine()); }

// The handle is a by-value parameter, so the sequence keeps its own copy during the wait and
// resolves it again afterwards.
engine::Sequence LevelX::Deactivate(Object object, double seconds) {
  co_await engine::Wait(seconds);
  SetActive(object, false);
}

engine::Sequence LevelX::InstantiateRandomEnemiesAfter(int numberOfEnemiesToInstantiate, bool wave01, bool wave02,
                                                       bool wave03) {
  co_await engine::Wait(kWaveDelaySeconds);
  InstantiateRandomEnemies(numberOfEnemiesToInstantiate, wave01, wave02, wave03);
}

void LevelX::SpawnAtSpawnLine(const engine::Template& t) {
  // x lies within 2 units of the centre; y comes from the marker, or from the field's spawn line
  // when there is none.
  const float x = engine().random.Range(-kSpawnHalfWidth, kSpawnHalfWidth);
  const engine::GameObject* marker = spawnPos1.Get();
  const float y = marker ? marker->Position().y : field::kSpawnLineY;
  engine().Spawn(t, {x, y, 0});
}

void LevelX::InstantiateRandomEnemies(int numberOfEnemiesToInstantiate, bool wave01, bool wave02, bool wave03) {
  instantiatedEnemyNumber = 0;
  for (int c = 0; c < 10; ++c) EnemyInstantiateCount(c) = 0;
  if (numberOfEnemiesToInstantiate <= 0) return;
  // Two of each of the ten colours is all a wave can hold.
  const int count = std::min(numberOfEnemiesToInstantiate, 10 * kMaxPerColourInWave);
  // A colour that already has two bubbles is drawn again without counting. The loop ends only
  // because count is capped at 20: at 20 each colour is exactly full, and a 21st bubble could
  // never be placed.
  while (instantiatedEnemyNumber < count) {
    enemyInstantiateNumber = engine().random.Range(0, 10);
    int& colourCount = EnemyInstantiateCount(enemyInstantiateNumber);
    if (colourCount >= kMaxPerColourInWave) continue;
    colourCount += 1;
    instantiatedEnemyNumber += 1;
    std::vector<engine::Template>& list = EnemyArray(enemyInstantiateNumber);
    const int index = engine().random.Range(0, static_cast<int>(list.size()));
    EnemyRandomNumber(enemyInstantiateNumber) = index;
    // A colour without templates still counts towards the wave, so the loop ends but fewer bubbles
    // appear.
    if (!list.empty()) SpawnAtSpawnLine(list[static_cast<std::size_t>(index)]);
  }
  // One flag goes up and the other two are written as false, which fits waves that run strictly
  // one after another.
  firstWaveFinishedInstantiate = wave01;
  secondWaveFinishedInstantiate = wave02;
  thirdWaveFinishedInstantiate = wave03;
  const int wave = wave01 ? 1 : wave02 ? 2 : 3;
  game::Events().Write(engine(), "wave_spawned", {{"wave", wave}, {"count", instantiatedEnemyNumber}});
}

// Started once per frame until 11 have spawned, so the ones started in the last 0.2 s add more.
engine::Sequence LevelX::GoldWave() {
  goldSequencesRunning_ += 1;
  co_await engine::Wait(kGoldSpawnDelaySeconds);
  goldSequencesRunning_ -= 1;
  goldEnemyRandomNumber = engine().random.Range(0, static_cast<int>(goldEnemyArray.size()));
  if (!goldEnemyArray.empty()) SpawnAtSpawnLine(goldEnemyArray[static_cast<std::size_t>(goldEnemyRandomNumber)]);
  goldEnemyInstantiateNumber += 1;
  // The test is for equality, so the flags go up once, at the eleventh bubble, while sequences
  // still waiting push the number higher. At 60 frames a second 0.2 s is 12 frames, so about a
  // dozen more can follow.
  if (goldEnemyInstantiateNumber == kGoldWaveCount) {
    goldWave = true;
    goldWaveFinishedInstantiate = true;
  }
  // The last sequence to finish writes the event, so its count includes the late bubbles.
  if (goldWave && goldSequencesRunning_ == 0)
    game::Events().Write(engine(), "wave_spawned", {{"wave", "gold"}, {"count", goldEnemyInstantiateNumber}});
}

void LevelX::GameBossCheckAndInstantiate() {
  SetActive(gameBossUniversalCanvas, true);
  bool allDefeated = true;
  for (int number : kBossNumbers) allDefeated = allDefeated && GameBossWasDefeat(number);
  if (allDefeated) {
    // A complete rotation starts over.
    for (int number : kBossNumbers) GameBossWasDefeat(number) = false;
    LevelFinishTrueFalse.storeGameBossindexTrueFalse = false;
  }
  // The shorter table sets the limit: with 4 templates and 6 boss numbers, only indices 0 … 3 can
  // be chosen.
  const int bosses = std::min<int>(static_cast<int>(gameBossArray.size()), static_cast<int>(kBossNumbers.size()));
  if (bosses == 0) return;
  // A saved index outside the table could never be matched: draw it afresh.
  const int saved = LevelFinishTrueFalse.storeGameBossIndex;
  // A valid stored choice is kept, so a boss that was not beaten comes back at the next boss slot.
  if (!LevelFinishTrueFalse.storeGameBossindexTrueFalse || saved < 0 || saved >= bosses) {
    LevelFinishTrueFalse.storeGameBossIndex = engine().random.Range(0, bosses);
    LevelFinishTrueFalse.storeGameBossindexTrueFalse = true;
  }
  // A short table whose every boss is defeated has nothing to offer.
  bool anyLeft = false;
  // The loop below redraws until it meets an undefeated boss, so without this check it would never
  // end when none is left.
  for (int i = 0; i < bosses; ++i) anyLeft = anyLeft || !GameBossWasDefeat(kBossNumbers[static_cast<std::size_t>(i)]);
  if (!anyLeft) return;
  // The order follows the boss index. The sixth boss has no panel of its own and shares the
  // universal canvas, switched on above.
  const std::array<Object*, 6> panels{&gameBoss01Canvas, &gameBoss02Canvas, &gameBoss03Canvas,
                                      &gameBoss04Canvas, &gameBoss05Canvas, &gameBossUniversalCanvas};
  // One pass after another: a redraw to a higher index is tried later in the same pass.
  while (!canContinue) {
    for (int i = 0; i < bosses && !canContinue; ++i) {
      // Say index 2 is stored but defeated: a redraw to 4 is reached in this pass, while a redraw
      // to 1 waits for the next one.
      if (i != LevelFinishTrueFalse.storeGameBossIndex) continue;
      if (!GameBossWasDefeat(kBossNumbers[static_cast<std::size_t>(i)])) {
        // Tells GameBossDestroyed that there is a real defeat to record on the win.
        gameBossDestroyedReal = true;
        canContinue = true;
        SetActive(*panels[static_cast<std::size_t>(i)], true);
        InstantiateGameBoss();
      } else {
        LevelFinishTrueFalse.storeGameBossIndex = engine().random.Range(0, bosses);
      }
    }
  }
}

void LevelX::InstantiateGameBoss() {
  StartSequence(GameBossAlerts());
  SetActive(gameBossText, true);
  SetActive(playerMoneyScore, false);
  SetActive(timer, false);
  // Closes BossSlot for the rest of the level, so no second boss is spawned.
  gameBoss = true;
  StartSequence(Deactivate(gameBossText, kBossBannerSeconds));
  const engine::GameObject* marker = spawnPos1.Get();
  const engine::Vec3 at = marker ? marker->Position() : engine::Vec3{0, field::kSpawnLineY, 0};
  const int index = LevelFinishTrueFalse.storeGameBossIndex;
  engine::GameObject& boss =
      engine().Spawn(gameBossArray.at(static_cast<std::size_t>(index)), {at.x, at.y + kBossSpawnAbove, 0});
  if (index == kBossWithCloneName) boss.name = std::string(names::kGameBoss04Clone);
  // Raised after the spawn, since BossPhaseEnd would otherwise take the field for empty and end
  // the phase.
  gameBossFinishedInstantiate = true;
}

engine::Sequence LevelX::GameBossAlerts() {
  for (Object* alert : {&topAlert, &rightAlert, &bottomAlert, &leftAlert}) SetActive(*alert, true);
  co_await engine::Wait(kBossAlertSeconds);
  for (Object* alert : {&topAlert, &rightAlert, &bottomAlert, &leftAlert}) SetActive(*alert, false);
}

void LevelX::GameBossDestroyed() {
  // In a slot without a boss the flag was never raised, so a win there marks no boss as defeated.
  if (!gameBossDestroyedReal || game::PracticeRun()) return;
  const int index = LevelFinishTrueFalse.storeGameBossIndex;
  if (index >= 0 && index < static_cast<int>(kBossNumbers.size()))
    GameBossWasDefeat(kBossNumbers[static_cast<std::size_t>(index)]) = true;
  gameBossDestroyedReal = false;
  SaveManager::saveAfterAction = true;
}
