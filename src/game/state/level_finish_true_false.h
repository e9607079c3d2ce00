/*
 * Holds one process-wide record of level progress, daily flags, boss defeats and related settings,
 * and gives access to its numbered fields by number. The tables store pointers to members, and the
 * accessor functions apply them to the global record after turning a number into a table index.
 * They return references, so callers read and write the live record through them. The record's
 * default values are also its reset state, because the registered reset assigns a fresh record.
 */
#pragma once
// Scene paths, level progress, difficulty bases, the level being played, daily flags and boss rotation.

#include <array>
#include <string>

#include "engine/services.h"
#include "game/state/process_statics.h"

// A new field needs a default value here and nothing more to take part in the reset. A new
// numbered field must also go into its table below.
struct LevelFinishTrueFalseRecord {
  std::string sceneLoading = "Scenes/Loading";
  std::string sceneMain = "Scenes/Main";
  std::string sceneGame = "Scenes/Game";
  std::string sceneHowToPlay = "Scenes/HowToPlay";
  bool level1 = false;
  bool level2 = false;
  bool level3 = false;
  bool level4 = false;
  bool level5 = false;
  bool level6 = false;
  bool level7 = false;
  bool level8 = false;
  bool playerFinishLevel = false;
  bool moveMoneyScTextToMiddle = false;
  float gameBossBaseHealth = 500;
  float enemyBubbleBaseHealth = 10;
  float poisonCloudBaseHealth = 8;
  int levelNumber = 0;
  // Displayed numbers start equal to their slots but are stored separately, so a slot can show a
  // different number without its passed flag moving.
  int level1number = 1;
  int level2number = 2;
  int level3number = 3;
  int level4number = 4;
  int level5number = 5;
  int level6number = 6;
  int level7number = 7;
  int level8number = 8;
  int levelXStorage = 0;
  int totalLevelPassCount = 0;
  bool totalLevelPassCountNotZero = false;
  // Declared Monday first, whereas the lookup table starts with Sunday. Use DailyRewardWeekdayFlag
  // rather than counting from this field.
  bool mondayDailyReward = false;
  bool tuesdayDailyReward = false;
  bool wednesdayDailyReward = false;
  bool thursdayDailyReward = false;
  bool fridayDailyReward = false;
  bool saturdayDailyReward = false;
  bool sundayDailyReward = false;
  bool day1LoginClaimed = false;
  bool day2LoginClaimed = false;
  bool day3LoginClaimed = false;
  bool day4LoginClaimed = false;
  bool day5LoginClaimed = false;
  bool day6LoginClaimed = false;
  bool day7LoginClaimed = false;
  // Kept apart from the plain claimed flags, so a day's two claims are recorded independently.
  bool day1LoginX2Claimed = false;
  bool day2LoginX2Claimed = false;
  bool day3LoginX2Claimed = false;
  bool day4LoginX2Claimed = false;
  bool day5LoginX2Claimed = false;
  bool day6LoginX2Claimed = false;
  bool day7LoginX2Claimed = false;
  bool mon5Ads = false;
  bool tue5Ads = false;
  bool wed5Ads = false;
  bool thu5Ads = false;
  bool fri5Ads = false;
  bool sat5Ads = false;
  bool sun5Ads = false;
  // Numbered by boss number, not by boss table index: GameBossMet maps table index 5 to number 7,
  // and so reads gameBossWasDefeat07.
  bool gameBossWasDefeat01 = false;
  bool gameBossWasDefeat02 = false;
  bool gameBossWasDefeat03 = false;
  bool gameBossWasDefeat04 = false;
  bool gameBossWasDefeat05 = false;
  bool gameBossWasDefeat06 = false;
  bool gameBossWasDefeat07 = false;
  bool gameBossWasDefeat08 = false;
  bool gameBossWasDefeat09 = false;
  bool gameBossWasDefeat10 = false;
  int storeGameBossIndex = 0;
  bool storeGameBossindexTrueFalse = false;
};

inline LevelFinishTrueFalseRecord LevelFinishTrueFalse;
// Being inline, this is initialised once for the whole program, so the reset is registered once
// however many files include the header. The assignment keeps the record's address, so references
// from the accessors still point at the live fields afterwards.
inline const StaticsReset kLevelFinishTrueFalseReset{[] { LevelFinishTrueFalse = {}; }};

// Numbered fields by number, for code that loops over them. Out-of-range numbers abort.
namespace level_finish_fields {
using LevelFlag = bool LevelFinishTrueFalseRecord::*;
using LevelInt = int LevelFinishTrueFalseRecord::*;
using R = LevelFinishTrueFalseRecord;
// Position decides the meaning: entry 0 is slot 1. The size is written out, so a forgotten entry
// would still compile and leave a null member pointer at the end, which at() does not detect.
inline constexpr std::array<LevelFlag, 8> kLevelPassedFields{&R::level1, &R::level2, &R::level3, &R::level4,
                                                             &R::level5, &R::level6, &R::level7, &R::level8};
inline constexpr std::array<LevelInt, 8> kLevelDisplayNumberFields{&R::level1number, &R::level2number, &R::level3number,
                                                                   &R::level4number, &R::level5number, &R::level6number,
                                                                   &R::level7number, &R::level8number};
inline constexpr std::array<LevelFlag, 7> kDayLoginClaimedFields{
    &R::day1LoginClaimed, &R::day2LoginClaimed, &R::day3LoginClaimed, &R::day4LoginClaimed,
    &R::day5LoginClaimed, &R::day6LoginClaimed, &R::day7LoginClaimed};
inline constexpr std::array<LevelFlag, 7> kDayLoginX2ClaimedFields{
    &R::day1LoginX2Claimed, &R::day2LoginX2Claimed, &R::day3LoginX2Claimed, &R::day4LoginX2Claimed,
    &R::day5LoginX2Claimed, &R::day6LoginX2Claimed, &R::day7LoginX2Claimed};
// Indexed by engine::DayOfWeek (Sunday = 0).
inline constexpr std::array<LevelFlag, 7> kDailyRewardWeekdayFields{
    &R::sundayDailyReward,   &R::mondayDailyReward, &R::tuesdayDailyReward, &R::wednesdayDailyReward,
    &R::thursdayDailyReward, &R::fridayDailyReward, &R::saturdayDailyReward};
// Sunday first as well, so tue5Ads is at index 2 although it is declared second in the record.
inline constexpr std::array<LevelFlag, 7> kAds5WeekdayFields{&R::sun5Ads, &R::mon5Ads, &R::tue5Ads, &R::wed5Ads,
                                                             &R::thu5Ads, &R::fri5Ads, &R::sat5Ads};
inline constexpr std::array<LevelFlag, 10> kGameBossWasDefeatFields{
    &R::gameBossWasDefeat01, &R::gameBossWasDefeat02, &R::gameBossWasDefeat03, &R::gameBossWasDefeat04,
    &R::gameBossWasDefeat05, &R::gameBossWasDefeat06, &R::gameBossWasDefeat07, &R::gameBossWasDefeat08,
    &R::gameBossWasDefeat09, &R::gameBossWasDefeat10};
}  // namespace level_finish_fields

// Slot 1 … 8: passed in this cycle (`level1` …) and its displayed number (`level1number` …).
inline bool& LevelPassedFlag(int slot) {
  // Slot 1 reads index 0. Slot 0 gives -1, which becomes a huge unsigned index, so at() rejects it
  // just as it rejects slot 9.
  return LevelFinishTrueFalse.*level_finish_fields::kLevelPassedFields.at(slot - 1);
}
inline int& LevelDisplayNumber(int slot) {
  return LevelFinishTrueFalse.*level_finish_fields::kLevelDisplayNumberFields.at(slot - 1);
}
// Login-calendar day 1 … 7.
inline bool& DayLoginClaimed(int day) {
  return LevelFinishTrueFalse.*level_finish_fields::kDayLoginClaimedFields.at(day - 1);
}
inline bool& DayLoginX2Claimed(int day) {
  return LevelFinishTrueFalse.*level_finish_fields::kDayLoginX2ClaimedFields.at(day - 1);
}
// Weekday markers of the daily quest reset and of the advert allowance.
inline bool& DailyRewardWeekdayFlag(engine::DayOfWeek day) {
  // No 1 is subtracted here, unlike in the numbered accessors, because the weekday values already
  // start at 0.
  return LevelFinishTrueFalse.*level_finish_fields::kDailyRewardWeekdayFields.at(static_cast<int>(day));
}
inline bool& Ads5WeekdayFlag(engine::DayOfWeek day) {
  return LevelFinishTrueFalse.*level_finish_fields::kAds5WeekdayFields.at(static_cast<int>(day));
}
// Boss number 1 … 10 defeated in this rotation.
inline bool& GameBossWasDefeat(int bossNumber) {
  // Takes the boss number: 7 reads index 6, gameBossWasDefeat07. Callers that hold a boss table
  // index must convert it first through kGameBossNumbers.
  return LevelFinishTrueFalse.*level_finish_fields::kGameBossWasDefeatFields.at(bossNumber - 1);
}
