#pragma once
// The elements of the save file in order: name, field of SaveData, and the static it mirrors.
// Writing, reading and mirroring all walk this one table.

#include <array>
#include <string_view>
#include <variant>

#include "game/state/daily_quest_statics.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/save_data.h"

// One field in its own type T. Because member and mirror share T, a float field can never be tied
// to an int static, and the copy in either direction is a plain assignment without conversion. It
// is an aggregate, so a row can be built in a constant expression.
template <class T>
struct SaveField {
  // Names a field without naming an object, so one row serves any SaveData. It is applied as
  // save.*member: through a const SaveData it gives a read-only value, which the writer uses, and
  // through a mutable one it gives the field to assign, which the reader uses. It is applied
  // without a null check, so each row must set it.
  T SaveData::*member;
  // Points at the live static and does not own it. The address has to be a compile-time constant,
  // so the target must have static storage. The walkers see the row as const, but that fixes only
  // the pointer and not the value behind it, which is why CopySaveToStatics can assign through the
  // constant table.
  T* mirror;  // null: not mirrored
};

// One row of the table, with the typed part held in a variant so that fields of different types
// fit in one array. std::visit calls the same generic lambda with the SaveField<T> that the row
// holds, and the XML code then picks its conversion by T with if constexpr.
struct SaveElement {
  // The XML element name, matched exactly, including case. It is part of the file format: if a
  // name changes, older files hold an element the reader no longer knows, so that value is skipped
  // and the field keeps its new-record default. It need not equal the name of the static;
  // mondayReward is mirrored by mondayDailyReward. The view points at a string literal, so it
  // stays valid for the whole run.
  std::string_view name;
  // The four types that can be saved. A fifth needs a branch in both ValueText and ReadValue in
  // save_data_xml.cpp: without one, ReadValue leaves its result empty and returns false, so a file
  // with that element would be refused as a whole.
  std::variant<SaveField<int>, SaveField<float>, SaveField<bool>, SaveField<std::string>> field;
};

namespace save_elements {

// Builds a row for a value that also lives in a static. T is deduced from both pointers and the
// two must agree, so tying an int field to a float static stops the build instead of converting
// silently. A T outside the variant's four types does not compile either, as no alternative takes
// it.
template <class T>
constexpr SaveElement Mirrored(std::string_view name, T SaveData::*member, T* mirror) {
  return {name, SaveField<T>{member, mirror}};
}
// Builds a row for a value that is kept only in the save record. The copy functions skip it in
// both directions, so what was read from the file stays in SaveData until code sets it there. This
// matters because SaveManager copies the statics over its record every frame: gameBossBaseHealth
// keeps its loaded value, while playerLevel is replaced by PlayerStats.playerLevel each time.
template <class T>
constexpr SaveElement Unmirrored(std::string_view name, T SaveData::*member) {
  // The null mirror is the only mark of such a row; both copy functions test it before they touch
  // the static.
  return {name, SaveField<T>{member, nullptr}};
}

// The size must equal the number of rows. One row too many stops the build, but one too few
// compiles: the last element is then zero-filled, with an empty name and a null member pointer,
// and ValueText would follow that pointer. Row order sets the order of elements in a written file
// but does not matter for reading. Names must be unique, since FindElement returns the first match
// and a second row of the same name would be written but never read back.
inline constexpr std::array<SaveElement, 132> kAll{{
    Unmirrored("saveName", &SaveData::saveName),
    Mirrored("playerLevel", &SaveData::playerLevel, &PlayerStats.playerLevel),
    Mirrored("playerXp", &SaveData::playerXp, &PlayerStats.playerXp),
    Mirrored("playerTargetXp", &SaveData::playerTargetXp, &PlayerStats.playerTargetXp),
    Mirrored("playerBubbleCoin", &SaveData::playerBubbleCoin, &PlayerStats.playerBubbleCoin),
    Mirrored("playerBubbleCoinScore", &SaveData::playerBubbleCoinScore, &PlayerStats.playerBubbleCoinScore),
    Mirrored("playerBlueGemstone", &SaveData::playerBlueGemstone, &PlayerStats.playerBlueGemstone),
    Mirrored("playerType", &SaveData::playerType, &PlayerStats.playerType),
    Mirrored("chosenplayerType", &SaveData::chosenplayerType, &PlayerStats.chosenplayerType),
    Mirrored("playerType01", &SaveData::playerType01, &PlayerStats.playerType01),
    Mirrored("playerType02", &SaveData::playerType02, &PlayerStats.playerType02),
    Mirrored("playerType03", &SaveData::playerType03, &PlayerStats.playerType03),
    Mirrored("playerType04", &SaveData::playerType04, &PlayerStats.playerType04),
    Mirrored("playerType05", &SaveData::playerType05, &PlayerStats.playerType05),
    Mirrored("playerType06", &SaveData::playerType06, &PlayerStats.playerType06),
    Mirrored("playerStars", &SaveData::playerStars, &PlayerStats.playerStars),
    Mirrored("dailyEnemyDestroyCountQuest01", &SaveData::dailyEnemyDestroyCountQuest01,
             &PlayerStats.dailyEnemyDestroyCountQuest01),
    Mirrored("dailyWatchAdCountQuest02", &SaveData::dailyWatchAdCountQuest02, &PlayerStats.dailyWatchAdCountQuest02),
    Mirrored("dailyPassLevelCountQuest03", &SaveData::dailyPassLevelCountQuest03,
             &PlayerStats.dailyPassLevelCountQuest03),
    Mirrored("dailyDestroyGamebossQuest04", &SaveData::dailyDestroyGamebossQuest04,
             &PlayerStats.dailyDestroyGamebossQuest04),
    Mirrored("dailyUseBlueGemstonesQuest05", &SaveData::dailyUseBlueGemstonesQuest05,
             &PlayerStats.dailyUseBlueGemstonesQuest05),
    Mirrored("dailyUserBothSkillsQuest06", &SaveData::dailyUserBothSkillsQuest06,
             &PlayerStats.dailyUserBothSkillsQuest06),
    Mirrored("dailyEnemyDestroyCountTargetQuest01", &SaveData::dailyEnemyDestroyCountTargetQuest01,
             &PlayerStats.dailyEnemyDestroyCountTargetQuest01),
    Mirrored("dailyWatchAdsTargetQuest02", &SaveData::dailyWatchAdsTargetQuest02,
             &PlayerStats.dailyWatchAdsTargetQuest02),
    Mirrored("dailyLevelPassTargetQuest03", &SaveData::dailyLevelPassTargetQuest03,
             &PlayerStats.dailyLevelPassTargetQuest03),
    Mirrored("dailyDestroyGamebossTargetQuest04", &SaveData::dailyDestroyGamebossTargetQuest04,
             &PlayerStats.dailyDestroyGamebossTargetQuest04),
    Mirrored("dailyUseBlueGemstonesTargetQuest05", &SaveData::dailyUseBlueGemstonesTargetQuest05,
             &PlayerStats.dailyUseBlueGemstonesTargetQuest05),
    Mirrored("dailyUserBothSkillsTargetQuest06", &SaveData::dailyUserBothSkillsTargetQuest06,
             &PlayerStats.dailyUserBothSkillsTargetQuest06),
    Mirrored("dailyQuestCollected01", &SaveData::dailyQuestCollected01, &PlayerStats.dailyQuestCollected01),
    Mirrored("dailyQuestCollected02", &SaveData::dailyQuestCollected02, &PlayerStats.dailyQuestCollected02),
    Mirrored("dailyQuestCollected03", &SaveData::dailyQuestCollected03, &PlayerStats.dailyQuestCollected03),
    Mirrored("dailyQuestCollected04", &SaveData::dailyQuestCollected04, &PlayerStats.dailyQuestCollected04),
    Mirrored("dailyQuestCollected05", &SaveData::dailyQuestCollected05, &PlayerStats.dailyQuestCollected05),
    Mirrored("dailyQuestCollected06", &SaveData::dailyQuestCollected06, &PlayerStats.dailyQuestCollected06),
    Mirrored("ads5PerDay", &SaveData::ads5PerDay, &PlayerStats.ads5PerDay),
    Mirrored("blackEnemyPassCount", &SaveData::blackEnemyPassCount, &PlayerStats.blackEnemyPassCount),
    Mirrored("blackEnemyDestroyCount", &SaveData::blackEnemyDestroyCount, &PlayerStats.blackEnemyDestroyCount),
    Mirrored("blueEnemyPassCount", &SaveData::blueEnemyPassCount, &PlayerStats.blueEnemyPassCount),
    Mirrored("blueEnemyDestroyCount", &SaveData::blueEnemyDestroyCount, &PlayerStats.blueEnemyDestroyCount),
    Mirrored("cancelEnemyPassCount", &SaveData::cancelEnemyPassCount, &PlayerStats.cancelEnemyPassCount),
    Mirrored("cancelEnemyDestroyCount", &SaveData::cancelEnemyDestroyCount, &PlayerStats.cancelEnemyDestroyCount),
    Mirrored("goldEnemyPassCount", &SaveData::goldEnemyPassCount, &PlayerStats.goldEnemyPassCount),
    Mirrored("goldEnemyDestroyCount", &SaveData::goldEnemyDestroyCount, &PlayerStats.goldEnemyDestroyCount),
    Mirrored("greenEnemyPassCount", &SaveData::greenEnemyPassCount, &PlayerStats.greenEnemyPassCount),
    Mirrored("greenEnemyDestroyCount", &SaveData::greenEnemyDestroyCount, &PlayerStats.greenEnemyDestroyCount),
    Mirrored("lightningEnemyPassCount", &SaveData::lightningEnemyPassCount, &PlayerStats.lightningEnemyPassCount),
    Mirrored("lightningEnemyDestroyCount", &SaveData::lightningEnemyDestroyCount,
             &PlayerStats.lightningEnemyDestroyCount),
    Mirrored("orangeEnemyPassCount", &SaveData::orangeEnemyPassCount, &PlayerStats.orangeEnemyPassCount),
    Mirrored("orangeEnemyDestroyCount", &SaveData::orangeEnemyDestroyCount, &PlayerStats.orangeEnemyDestroyCount),
    Mirrored("pinkEnemyPassCount", &SaveData::pinkEnemyPassCount, &PlayerStats.pinkEnemyPassCount),
    Mirrored("pinkEnemyDestroyCount", &SaveData::pinkEnemyDestroyCount, &PlayerStats.pinkEnemyDestroyCount),
    Mirrored("purpleEnemyPassCount", &SaveData::purpleEnemyPassCount, &PlayerStats.purpleEnemyPassCount),
    Mirrored("purpleEnemyDestroyCount", &SaveData::purpleEnemyDestroyCount, &PlayerStats.purpleEnemyDestroyCount),
    Mirrored("redEnemyPassCount", &SaveData::redEnemyPassCount, &PlayerStats.redEnemyPassCount),
    Mirrored("redEnemyDestroyCount", &SaveData::redEnemyDestroyCount, &PlayerStats.redEnemyDestroyCount),
    Mirrored("playerBlueAttMin", &SaveData::playerBlueAttMin, &PlayerStats.playerBlueAttMin),
    Mirrored("playerBlueAttMax", &SaveData::playerBlueAttMax, &PlayerStats.playerBlueAttMax),
    Mirrored("playerGreenAttSec", &SaveData::playerGreenAttSec, &PlayerStats.playerGreenAttSec),
    Mirrored("playerRedAttSec", &SaveData::playerRedAttSec, &PlayerStats.playerRedAttSec),
    Mirrored("playerShieldSec", &SaveData::playerShieldSec, &PlayerStats.playerShieldSec),
    Mirrored("phoneVibrateOnOff", &SaveData::phoneVibrateOnOff, &PlayerStats.phoneVibrateOnOff),
    Mirrored("phoneSoundOnOff", &SaveData::phoneSoundOnOff, &PlayerStats.phoneSoundOnOff),
    Mirrored("howToPlayOnOff", &SaveData::howToPlayOnOff, &PlayerStats.howToPlayOnOff),
    Mirrored("googlePlayOnOff", &SaveData::googlePlayOnOff, &PlayerStats.googlePlayOnOff),
    Mirrored("bluePrUpTimes", &SaveData::bluePrUpTimes, &PlayerStats.bluePrUpTimes),
    Mirrored("redPrUpTimes", &SaveData::redPrUpTimes, &PlayerStats.redPrUpTimes),
    Mirrored("greenPrUpTimes", &SaveData::greenPrUpTimes, &PlayerStats.greenPrUpTimes),
    Mirrored("level1", &SaveData::level1, &LevelFinishTrueFalse.level1),
    Mirrored("level2", &SaveData::level2, &LevelFinishTrueFalse.level2),
    Mirrored("level3", &SaveData::level3, &LevelFinishTrueFalse.level3),
    Mirrored("level4", &SaveData::level4, &LevelFinishTrueFalse.level4),
    Mirrored("level5", &SaveData::level5, &LevelFinishTrueFalse.level5),
    Mirrored("level6", &SaveData::level6, &LevelFinishTrueFalse.level6),
    Mirrored("level7", &SaveData::level7, &LevelFinishTrueFalse.level7),
    Mirrored("level8", &SaveData::level8, &LevelFinishTrueFalse.level8),
    Mirrored("level1number", &SaveData::level1number, &LevelFinishTrueFalse.level1number),
    Mirrored("level2number", &SaveData::level2number, &LevelFinishTrueFalse.level2number),
    Mirrored("level3number", &SaveData::level3number, &LevelFinishTrueFalse.level3number),
    Mirrored("level4number", &SaveData::level4number, &LevelFinishTrueFalse.level4number),
    Mirrored("level5number", &SaveData::level5number, &LevelFinishTrueFalse.level5number),
    Mirrored("level6number", &SaveData::level6number, &LevelFinishTrueFalse.level6number),
    Mirrored("level7number", &SaveData::level7number, &LevelFinishTrueFalse.level7number),
    Mirrored("level8number", &SaveData::level8number, &LevelFinishTrueFalse.level8number),
    Mirrored("totalLevelPassCount", &SaveData::totalLevelPassCount, &LevelFinishTrueFalse.totalLevelPassCount),
    Mirrored("totalLevelPassCountNotZero", &SaveData::totalLevelPassCountNotZero,
             &LevelFinishTrueFalse.totalLevelPassCountNotZero),
    Mirrored("mondayReward", &SaveData::mondayReward, &LevelFinishTrueFalse.mondayDailyReward),
    Mirrored("tuesdayReward", &SaveData::tuesdayReward, &LevelFinishTrueFalse.tuesdayDailyReward),
    Mirrored("wednesdayReward", &SaveData::wednesdayReward, &LevelFinishTrueFalse.wednesdayDailyReward),
    Mirrored("thursdayReward", &SaveData::thursdayReward, &LevelFinishTrueFalse.thursdayDailyReward),
    Mirrored("fridayReward", &SaveData::fridayReward, &LevelFinishTrueFalse.fridayDailyReward),
    Mirrored("saturdayReward", &SaveData::saturdayReward, &LevelFinishTrueFalse.saturdayDailyReward),
    Mirrored("sundayReward", &SaveData::sundayReward, &LevelFinishTrueFalse.sundayDailyReward),
    Mirrored("day1LoginClaimed", &SaveData::day1LoginClaimed, &LevelFinishTrueFalse.day1LoginClaimed),
    Mirrored("day2LoginClaimed", &SaveData::day2LoginClaimed, &LevelFinishTrueFalse.day2LoginClaimed),
    Mirrored("day3LoginClaimed", &SaveData::day3LoginClaimed, &LevelFinishTrueFalse.day3LoginClaimed),
    Mirrored("day4LoginClaimed", &SaveData::day4LoginClaimed, &LevelFinishTrueFalse.day4LoginClaimed),
    Mirrored("day5LoginClaimed", &SaveData::day5LoginClaimed, &LevelFinishTrueFalse.day5LoginClaimed),
    Mirrored("day6LoginClaimed", &SaveData::day6LoginClaimed, &LevelFinishTrueFalse.day6LoginClaimed),
    Mirrored("day7LoginClaimed", &SaveData::day7LoginClaimed, &LevelFinishTrueFalse.day7LoginClaimed),
    Mirrored("day1LoginX2Claimed", &SaveData::day1LoginX2Claimed, &LevelFinishTrueFalse.day1LoginX2Claimed),
    Mirrored("day2LoginX2Claimed", &SaveData::day2LoginX2Claimed, &LevelFinishTrueFalse.day2LoginX2Claimed),
    Mirrored("day3LoginX2Claimed", &SaveData::day3LoginX2Claimed, &LevelFinishTrueFalse.day3LoginX2Claimed),
    Mirrored("day4LoginX2Claimed", &SaveData::day4LoginX2Claimed, &LevelFinishTrueFalse.day4LoginX2Claimed),
    Mirrored("day5LoginX2Claimed", &SaveData::day5LoginX2Claimed, &LevelFinishTrueFalse.day5LoginX2Claimed),
    Mirrored("day6LoginX2Claimed", &SaveData::day6LoginX2Claimed, &LevelFinishTrueFalse.day6LoginX2Claimed),
    Mirrored("day7LoginX2Claimed", &SaveData::day7LoginX2Claimed, &LevelFinishTrueFalse.day7LoginX2Claimed),
    Mirrored("mon5Ads", &SaveData::mon5Ads, &LevelFinishTrueFalse.mon5Ads),
    Mirrored("tue5Ads", &SaveData::tue5Ads, &LevelFinishTrueFalse.tue5Ads),
    Mirrored("wed5Ads", &SaveData::wed5Ads, &LevelFinishTrueFalse.wed5Ads),
    Mirrored("thu5Ads", &SaveData::thu5Ads, &LevelFinishTrueFalse.thu5Ads),
    Mirrored("fri5Ads", &SaveData::fri5Ads, &LevelFinishTrueFalse.fri5Ads),
    Mirrored("sat5Ads", &SaveData::sat5Ads, &LevelFinishTrueFalse.sat5Ads),
    Mirrored("sun5Ads", &SaveData::sun5Ads, &LevelFinishTrueFalse.sun5Ads),
    Unmirrored("gameBossBaseHealth", &SaveData::gameBossBaseHealth),
    Unmirrored("enemyBubbleBaseHealth", &SaveData::enemyBubbleBaseHealth),
    Unmirrored("poisonCloudBaseHealth", &SaveData::poisonCloudBaseHealth),
    Unmirrored("storageWhenToIncreseGameDifficulty", &SaveData::storageWhenToIncreseGameDifficulty),
    Mirrored("randomQuest01", &SaveData::randomQuest01, &DailyQuest.randomQuest01),
    Mirrored("randomQuest02", &SaveData::randomQuest02, &DailyQuest.randomQuest02),
    Mirrored("randomQuest03", &SaveData::randomQuest03, &DailyQuest.randomQuest03),
    Mirrored("gameBossWasDefeat01", &SaveData::gameBossWasDefeat01, &LevelFinishTrueFalse.gameBossWasDefeat01),
    Mirrored("gameBossWasDefeat02", &SaveData::gameBossWasDefeat02, &LevelFinishTrueFalse.gameBossWasDefeat02),
    Mirrored("gameBossWasDefeat03", &SaveData::gameBossWasDefeat03, &LevelFinishTrueFalse.gameBossWasDefeat03),
    Mirrored("gameBossWasDefeat04", &SaveData::gameBossWasDefeat04, &LevelFinishTrueFalse.gameBossWasDefeat04),
    Mirrored("gameBossWasDefeat05", &SaveData::gameBossWasDefeat05, &LevelFinishTrueFalse.gameBossWasDefeat05),
    Mirrored("gameBossWasDefeat06", &SaveData::gameBossWasDefeat06, &LevelFinishTrueFalse.gameBossWasDefeat06),
    Mirrored("gameBossWasDefeat07", &SaveData::gameBossWasDefeat07, &LevelFinishTrueFalse.gameBossWasDefeat07),
    Mirrored("gameBossWasDefeat08", &SaveData::gameBossWasDefeat08, &LevelFinishTrueFalse.gameBossWasDefeat08),
    Mirrored("gameBossWasDefeat09", &SaveData::gameBossWasDefeat09, &LevelFinishTrueFalse.gameBossWasDefeat09),
    Mirrored("gameBossWasDefeat10", &SaveData::gameBossWasDefeat10, &LevelFinishTrueFalse.gameBossWasDefeat10),
    Mirrored("storeGameBossIndex", &SaveData::storeGameBossIndex, &LevelFinishTrueFalse.storeGameBossIndex),
    Mirrored("storeGameBossindexTrueFalse", &SaveData::storeGameBossindexTrueFalse,
             &LevelFinishTrueFalse.storeGameBossindexTrueFalse),
}};

}  // namespace save_elements

// The name that the copy functions and the XML code use; it is a reference, so it is the same
// table and not a copy. The size is repeated in the type and has to change together with the one
// above, otherwise the reference does not bind and the build stops.
inline constexpr const std::array<SaveElement, 132>& kSaveDataElements = save_elements::kAll;
