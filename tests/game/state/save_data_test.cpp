#include "game/state/save_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/daily_quest_statics.h"
#include "game/level/button_handler.h"
#include "game/state/level_up_rule.h"
#include "game/state/save_value_text.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/process_statics.h"
#include "game/state/save_data_elements.h"
#include "game/state/save_data_xml.h"

namespace {

// The save file's element names in file order, as existing saves spell them.
const std::vector<std::string> kExpectedNames = [] {
  // Reading with the stream iterator splits at white space, so the line breaks in this list mean
  // nothing but the order of the names does.
  std::istringstream in(R"(
saveName playerLevel playerXp playerTargetXp playerBubbleCoin playerBubbleCoinScore playerBlueGemstone
playerType chosenplayerType playerType01 playerType02 playerType03 playerType04 playerType05
playerType06 playerStars dailyEnemyDestroyCountQuest01 dailyWatchAdCountQuest02
dailyPassLevelCountQuest03 dailyDestroyGamebossQuest04 dailyUseBlueGemstonesQuest05
dailyUserBothSkillsQuest06 dailyEnemyDestroyCountTargetQuest01 dailyWatchAdsTargetQuest02
dailyLevelPassTargetQuest03 dailyDestroyGamebossTargetQuest04 dailyUseBlueGemstonesTargetQuest05
dailyUserBothSkillsTargetQuest06 dailyQuestCollected01 dailyQuestCollected02 dailyQuestCollected03
dailyQuestCollected04 dailyQuestCollected05 dailyQuestCollected06 ads5PerDay blackEnemyPassCount
blackEnemyDestroyCount blueEnemyPassCount blueEnemyDestroyCount cancelEnemyPassCount
cancelEnemyDestroyCount goldEnemyPassCount goldEnemyDestroyCount greenEnemyPassCount
greenEnemyDestroyCount lightningEnemyPassCount lightningEnemyDestroyCount orangeEnemyPassCount
orangeEnemyDestroyCount pinkEnemyPassCount pinkEnemyDestroyCount purpleEnemyPassCount
purpleEnemyDestroyCount redEnemyPassCount redEnemyDestroyCount playerBlueAttMin playerBlueAttMax
playerGreenAttSec playerRedAttSec playerShieldSec phoneVibrateOnOff phoneSoundOnOff howToPlayOnOff
googlePlayOnOff bluePrUpTimes redPrUpTimes greenPrUpTimes level1 level2 level3 level4 level5 level6
level7 level8 level1number level2number level3number level4number level5number level6number level7number
level8number totalLevelPassCount totalLevelPassCountNotZero mondayReward tuesdayReward wednesdayReward
thursdayReward fridayReward saturdayReward sundayReward day1LoginClaimed day2LoginClaimed
day3LoginClaimed day4LoginClaimed day5LoginClaimed day6LoginClaimed day7LoginClaimed day1LoginX2Claimed
day2LoginX2Claimed day3LoginX2Claimed day4LoginX2Claimed day5LoginX2Claimed day6LoginX2Claimed
day7LoginX2Claimed mon5Ads tue5Ads wed5Ads thu5Ads fri5Ads sat5Ads sun5Ads gameBossBaseHealth
enemyBubbleBaseHealth poisonCloudBaseHealth storageWhenToIncreseGameDifficulty randomQuest01
randomQuest02 randomQuest03 gameBossWasDefeat01 gameBossWasDefeat02 gameBossWasDefeat03
gameBossWasDefeat04 gameBossWasDefeat05 gameBossWasDefeat06 gameBossWasDefeat07 gameBossWasDefeat08
gameBossWasDefeat09 gameBossWasDefeat10 storeGameBossIndex storeGameBossindexTrueFalse)");
  return std::vector<std::string>(std::istream_iterator<std::string>(in), {});
}();

std::vector<std::string> ChildNames(const std::string& xml) {
  pugi::xml_document doc;
  // EXPECT is used because ASSERT can't return from a function with a result. Text that fails to
  // parse gives a short or empty list, which the caller's count check then reports.
  EXPECT_TRUE(doc.load_string(xml.c_str()));
  std::vector<std::string> names;
  for (auto child : doc.document_element().children()) names.emplace_back(child.name());
  return names;
}

// Every element gets a value of its own, so a swapped or dropped field shows.
SaveData Distinct() {
  SaveData save;
  int i = 0;
  for (const auto& element : kSaveDataElements) {
    ++i;
    // Each table entry holds one of several member pointer types. The visitor gets the actual one
    // and picks a value to suit the member's type.
    std::visit(
        [&](const auto& field) {
          auto& v = save.*field.member;
          using T = std::decay_t<decltype(v)>;
          // Runs from negative to positive along the table: entry 1 would get -1963 and entry 55
          // would get 35, so signs are tested as well.
          if constexpr (std::is_same_v<T, int>) v = i * 37 - 2000;
          // Mixes fractions with large values, for instance 1000004.4 at entry 4, so a text form
          // with too few digits loses something.
          if constexpr (std::is_same_v<T, float>) v = static_cast<float>(i) * 1.1f + 1e6f * (i % 3);
          // Neighbouring bools get opposite values, which exposes two of them swapped.
          if constexpr (std::is_same_v<T, bool>) v = i % 2 == 0;
          // The markup characters and quotes have to be escaped on writing and restored on
          // reading.
          if constexpr (std::is_same_v<T, std::string>) v = "Siege <save> & \"co\"";
        },
        element.field);
  }
  return save;
}

// Floats are compared for exact equality: the text form must bring back the same value, not one
// close to it. The element name in the message tells which field differs.
void ExpectEqual(const SaveData& a, const SaveData& b) {
  for (const auto& element : kSaveDataElements)
    std::visit([&](const auto& field) { EXPECT_EQ(a.*field.member, b.*field.member) << element.name; }, element.field);
}

class SaveDataTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessStatics(); }
  void TearDown() override { ResetProcessStatics(); }
};

TEST_F(SaveDataTest, WritesTheElementsInFileOrder) {
  const std::string xml = SaveDataToXml(SaveData{});
  const auto names = ChildNames(xml);
  // Stops here on a wrong count, since the index 85 below would otherwise reach past a short list.
  ASSERT_EQ(names.size(), 132u);
  EXPECT_EQ(names, kExpectedNames);
  EXPECT_EQ(names[85], "mondayReward");
}

TEST_F(SaveDataTest, TableFollowsTheDeclarationOrderOfSaveData) {
  // Member addresses rise in declaration order; a table out of order or with a field twice would not.
  SaveData save;
  // Starts at null so that the first field passes the comparison.
  const char* previous = nullptr;
  for (const auto& element : kSaveDataElements) {
    // Members have different types, so their addresses are brought to one pointer type before they
    // are compared.
    const char* address =
        std::visit([&](const auto& f) { return reinterpret_cast<const char*>(&(save.*f.member)); }, element.field);
    EXPECT_LT(previous, address) << element.name;
    previous = address;
  }
}

TEST_F(SaveDataTest, RootCarriesOnlyTheSchemaNamespaces) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(SaveDataToXml(SaveData{}).c_str()));
  const auto root = doc.document_element();
  EXPECT_STREQ(root.name(), "SaveData");
  // Collected as an ordered list, so an extra attribute or a changed order fails, not just a
  // missing one.
  std::vector<std::pair<std::string, std::string>> attrs;
  for (auto a : root.attributes()) attrs.emplace_back(a.name(), a.value());
  const std::vector<std::pair<std::string, std::string>> want{
      {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"}, {"xmlns:xsd", "http://www.w3.org/2001/XMLSchema"}};
  EXPECT_EQ(attrs, want);
}

TEST_F(SaveDataTest, RoundTripsEveryElement) {
  // Values that all differ from a new record's would not be needed to compare defaults, but here
  // an element the reader skips must not pass by holding its default.
  const SaveData written = Distinct();
  std::string error;
  const auto read = SaveDataFromXml(SaveDataToXml(written), &error);
  ASSERT_TRUE(read.has_value()) << error;
  ExpectEqual(*read, written);
}

TEST_F(SaveDataTest, ValuesAreWrittenInTheirTextForms) {
  // Covers the forms that are easy to get wrong: a large float goes to exponent form with a sign
  // and two digits, 1.0001 keeps its last digit, and bools are lower-case words.
  SaveData save;
  save.playerBubbleCoin = 1e7f;
  save.playerGreenAttSec = 1.0001f;
  save.phoneSoundOnOff = true;
  save.playerLevel = -3;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(SaveDataToXml(save).c_str()));
  const auto root = doc.document_element();
  EXPECT_STREQ(root.child_value("playerBubbleCoin"), "1E+07");
  EXPECT_STREQ(root.child_value("playerGreenAttSec"), "1.0001");
  EXPECT_STREQ(root.child_value("phoneSoundOnOff"), "true");
  EXPECT_STREQ(root.child_value("phoneVibrateOnOff"), "false");
  EXPECT_STREQ(root.child_value("playerLevel"), "-3");
}

TEST_F(SaveDataTest, MissingAndUnknownElementsAndAttributes) {
  SaveData save = Distinct();
  // The 1 is written and its element then removed, so reading 0 shows that a missing element takes
  // the new-record value.
  save.randomQuest01 = 1;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(SaveDataToXml(save).c_str()));
  auto root = doc.document_element();
  // An older file: no randomQuest01, plus things this version does not know.
  root.remove_child("randomQuest01");
  root.append_attribute("version") = "3";
  root.append_child("someFutureField").text() = "x";
  // An extra attribute on a known element must not stop its value from being read.
  root.child("playerLevel").append_attribute("xsi:nil") = "false";
  std::ostringstream out;
  doc.save(out);

  const auto read = SaveDataFromXml(out.str());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->randomQuest01, 0);
  // Brings the expected record in line with the removed element, so the comparison can still cover
  // all the others.
  save.randomQuest01 = 0;
  ExpectEqual(*read, save);
}

TEST_F(SaveDataTest, AcceptsOtherSchemaFormsOnRead) {
  // None of these forms is what the writer produces: no namespaces on the root, an exponent
  // without a sign, spaces around a number, 1 and 0 for bools, and a leading plus. 3.4E+38 lies
  // just below the largest float and must not be taken for an overflow.
  const auto read = SaveDataFromXml(
      "<?xml version=\"1.0\"?><SaveData><playerBubbleCoin>1e7</playerBubbleCoin>"
      "<playerXp> 1.5E-3 </playerXp><playerTargetXp>3.4E+38</playerTargetXp><level1>1</level1>"
      "<level2>0</level2><playerStars>+4</playerStars></SaveData>");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->playerBubbleCoin, 1e7f);
  EXPECT_EQ(read->playerXp, 1.5e-3f);
  EXPECT_EQ(read->playerTargetXp, 3.4e38f);
  EXPECT_TRUE(read->level1);
  EXPECT_FALSE(read->level2);
  EXPECT_EQ(read->playerStars, 4);
  // Elements not in the file keep the new-record value, not the game's default.
  EXPECT_EQ(read->playerLevel, 0);
  EXPECT_EQ(read->level1number, 0);
}

TEST_F(SaveDataTest, RejectsTextThatIsNotASaveRecord) {
  // Half of a valid file ends with its root still open, as after a write that was cut off.
  const std::string valid = SaveDataToXml(Distinct());
  // One bad value rejects the whole record instead of falling back to a default for that field.
  // The comma in 1,5 must not be read as a decimal point, nor the number cut short at 1.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"not XML", "this is not a save file"},
      {"truncated", valid.substr(0, valid.size() / 2)},
      {"another root", "<PlayerData><playerLevel>3</playerLevel></PlayerData>"},
      {"bad int", "<SaveData><playerLevel>three</playerLevel></SaveData>"},
      {"bad float", "<SaveData><playerXp>1,5</playerXp></SaveData>"},
      {"bad bool", "<SaveData><level1>yes</level1></SaveData>"},
      // The game never writes a non-finite float; taken in, it would stick for good.
      {"NaN", "<SaveData><playerBubbleCoin>NaN</playerBubbleCoin></SaveData>"},
      {"INF", "<SaveData><playerXp>INF</playerXp></SaveData>"},
      {"-INF", "<SaveData><playerBlueGemstone>-INF</playerBlueGemstone></SaveData>"},
      {"overflows to INF", "<SaveData><playerGreenAttSec>1E+39</playerGreenAttSec></SaveData>"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(SaveDataFromXml(c.text, &error).has_value()) << c.what;
    // A refusal must come with a reason, so the caller has something to report.
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST_F(SaveDataTest, NonFiniteFloatsInTheRecordAreWrittenAsValuesThatLoad) {
  // The reader refuses non-finite floats, so writing one as it stands would make the whole save
  // unloadable. The infinities become the largest and lowest finite floats, and NaN becomes 0.
  SaveData save;
  save.playerBubbleCoin = std::numeric_limits<float>::infinity();
  save.playerXp = -std::numeric_limits<float>::infinity();
  save.playerTargetXp = std::numeric_limits<float>::quiet_NaN();
  const auto read = SaveDataFromXml(SaveDataToXml(save));
  ASSERT_TRUE(read.has_value());
  // Exact equality matters here: a text form rounded upwards would overflow on reading, and one
  // rounded down would give a smaller number.
  EXPECT_EQ(read->playerBubbleCoin, std::numeric_limits<float>::max());
  EXPECT_EQ(read->playerXp, std::numeric_limits<float>::lowest());
  EXPECT_EQ(read->playerTargetXp, 0.0f);
}

TEST_F(SaveDataTest, StringsAreWrittenAsWellFormedXmlAndReadBackAsWritten) {
  // The literals are split after escapes such as \x01 because a following b would be read as
  // another hex digit. Dropping a broken sequence must spare its neighbours: \xc3 lacks its second
  // byte, yet the y after it stays, while \xe2\x82 is cut short by the end of the text. A carriage
  // return with a line feed counts as one line end, so it becomes a single line feed.
  const struct {
    const char* what;
    std::string name;
    std::string kept;
  } cases[] = {
      {"control characters", "a\x01" "b\x1f\x7f", "ab\x7f"},
      {"tab and line feed stay", "a\tb\nc", "a\tb\nc"},
      {"carriage returns read as line feeds", "a\r\nb\rc", "a\nb\nc"},
      {"malformed UTF-8", "x\xff\xc3y\xe2\x82", "xy"},
      {"overlong and surrogate forms", "\xc0\xafz\xed\xa0\x80", "z"},
      {"non-characters U+FFFE and U+FFFF", "\xef\xbf\xbe\xef\xbf\xbf!", "!"},
      {"real text", "\xc3\xbc" "ber \xe2\x82\xac \xf0\x9f\x98\x80 <&>", "\xc3\xbc" "ber \xe2\x82\xac \xf0\x9f\x98\x80 <&>"},
  };
  for (const auto& c : cases) {
    SaveData save;
    save.saveName = c.name;
    const std::string xml = SaveDataToXml(save);
    // XML 1.0 allows no control characters but tab and line feed, raw or as references.
    for (const char ch : xml) {
      // Plain char may be signed, and then the bytes of multi-byte UTF-8 characters would be
      // negative and fail the test against 0x20.
      const auto u = static_cast<unsigned char>(ch);
      EXPECT_TRUE(u >= 0x20 || u == '\t' || u == '\n') << c.what << ": byte " << int{u};
    }
    // No numeric references at all, so a forbidden character can't slip through in that form.
    EXPECT_EQ(xml.find("&#"), std::string::npos) << c.what;
    const auto read = SaveDataFromXml(xml);
    ASSERT_TRUE(read.has_value()) << c.what;
    EXPECT_EQ(read->saveName, c.kept) << c.what;
  }
  // A reference to a character XML forbids is dropped on reading too.
  const auto read = SaveDataFromXml("<SaveData><saveName>&#1;Slot&#13;</saveName></SaveData>");
  ASSERT_TRUE(read.has_value());
  // The reference to character 1 is dropped, and the one to 13, a carriage return, becomes a line
  // feed like a raw one.
  EXPECT_EQ(read->saveName, "Slot\n");
}

TEST_F(SaveDataTest, LoadedIntsAreHeldFarFromTheIntLimit) {
  // The values are picked to strain the later arithmetic: 2147483640 fits an int, but adding 8 to
  // it would not. The eight level flags are set so that a new cycle can start, and an xp of 1E+30
  // against a target of 1 calls for many level-ups.
  const auto read = SaveDataFromXml(
      "<SaveData><playerLevel>2147483647</playerLevel><playerXp>1E+30</playerXp>"
      "<playerTargetXp>1</playerTargetXp><playerBlueAttMin>-2147483648</playerBlueAttMin>"
      "<playerBlueAttMax>2147483647</playerBlueAttMax><playerStars>42</playerStars>"
      "<level1>true</level1><level2>true</level2><level3>true</level3><level4>true</level4>"
      "<level5>true</level5><level6>true</level6><level7>true</level7><level8>true</level8>"
      "<level1number>2147483647</level1number><level8number>2147483640</level8number></SaveData>");
  ASSERT_TRUE(read.has_value());
  // Out-of-the-way ints are pulled to the limit on their own side, while an ordinary 42 passes
  // unchanged.
  EXPECT_EQ(read->playerLevel, kSaveIntLimit);
  EXPECT_EQ(read->playerBlueAttMin, -kSaveIntLimit);
  EXPECT_EQ(read->playerBlueAttMax, kSaveIntLimit);
  EXPECT_EQ(read->playerStars, 42);
  // The game's arithmetic on them stays defined (the sanitiser build stops on an overflow).
  CopySaveToStatics(*read);
  ApplyLevelUp();
  // Levels are added on top of the held value, so the limit needs room between itself and the
  // largest int.
  EXPECT_GT(PlayerStats.playerLevel, kSaveIntLimit);
  ButtonHandler::StartNewCycleIfAllPassed();
  // Both numbers were cut to the same limit on loading, so the 8 that a new cycle adds gives the
  // same sum for each.
  EXPECT_EQ(LevelFinishTrueFalse.level1number, kSaveIntLimit + 8);
  EXPECT_EQ(LevelFinishTrueFalse.level8number, kSaveIntLimit + 8);
}

TEST_F(SaveDataTest, MirrorsStaticsUnderTheirOwnNames) {
  SaveData save;
  // The statics call the day rewards by other names than the record does, such as
  // mondayDailyReward. Setting the first and last day and leaving Tuesday false exposes a shifted
  // or swapped pairing.
  save.mondayReward = true;
  save.sundayReward = true;
  // Pass and destroy counts sit side by side for each enemy, so different numbers show whether the
  // two were mixed up.
  save.blackEnemyPassCount = 4;
  save.blackEnemyDestroyCount = 9;
  save.randomQuest02 = 1;
  save.dailyWatchAdsTargetQuest02 = 3;
  save.playerGreenAttSec = 1.3001f;
  save.storeGameBossindexTrueFalse = true;
  CopySaveToStatics(save);
  EXPECT_TRUE(LevelFinishTrueFalse.mondayDailyReward);
  EXPECT_TRUE(LevelFinishTrueFalse.sundayDailyReward);
  EXPECT_FALSE(LevelFinishTrueFalse.tuesdayDailyReward);
  EXPECT_EQ(PlayerStats.blackEnemyPassCount, 4);
  EXPECT_EQ(PlayerStats.blackEnemyDestroyCount, 9);
  EXPECT_EQ(DailyQuest.randomQuest02, 1);
  EXPECT_EQ(PlayerStats.dailyWatchAdsTargetQuest02, 3);
  EXPECT_EQ(PlayerStats.playerGreenAttSec, 1.3001f);
  EXPECT_TRUE(LevelFinishTrueFalse.storeGameBossindexTrueFalse);
  // A new record carries 0 for the level numbers, and they are mirrored like the rest.
  EXPECT_EQ(LevelFinishTrueFalse.level1number, 0);
}

TEST_F(SaveDataTest, LeavesTheNameAndDifficultyElementsAlone) {
  // The statics and the record get different numbers, so a copy in either direction would show.
  // These elements exist in the file, but neither copy function moves them.
  LevelFinishTrueFalse.gameBossBaseHealth = 777;
  LevelFinishTrueFalse.enemyBubbleBaseHealth = 77;
  SaveData save;
  save.saveName = "slot";
  save.gameBossBaseHealth = 1;
  save.enemyBubbleBaseHealth = 2;
  save.poisonCloudBaseHealth = 3;
  save.storageWhenToIncreseGameDifficulty = 4;
  CopySaveToStatics(save);
  EXPECT_EQ(LevelFinishTrueFalse.gameBossBaseHealth, 777);
  EXPECT_EQ(LevelFinishTrueFalse.enemyBubbleBaseHealth, 77);
  // The opposite direction: the record must keep its own 1 to 4 and its name, although the statics
  // hold 777 and 77.
  CopyStaticsToSave(save);
  EXPECT_EQ(save.saveName, "slot");
  EXPECT_EQ(save.gameBossBaseHealth, 1);
  EXPECT_EQ(save.enemyBubbleBaseHealth, 2);
  EXPECT_EQ(save.poisonCloudBaseHealth, 3);
  EXPECT_EQ(save.storageWhenToIncreseGameDifficulty, 4);
}

TEST_F(SaveDataTest, StaticsToRecordAndBackIsLossless) {
  // Statics to record, record to fresh statics: every saved field survives, unsaved ones reset.
  PlayerStats.playerLevel = 12;
  PlayerStats.playerType04 = true;
  PlayerStats.redEnemyPassCount = 3;
  // This flag, the poison duration and levelXStorage are not saved. They are set to unusual values
  // here so that their return to the starting values can be seen.
  PlayerStats.prRedShoot = true;
  PlayerStats.poisonActiveDuration = 99;
  LevelFinishTrueFalse.level8 = true;
  LevelFinishTrueFalse.level8number = 16;
  LevelFinishTrueFalse.sat5Ads = true;
  LevelFinishTrueFalse.gameBossWasDefeat07 = true;
  LevelFinishTrueFalse.levelXStorage = 5;
  DailyQuest.randomQuest03 = 1;
  SaveData save;
  CopyStaticsToSave(save);
  // Without this reset the statics would still hold the values set above, and the checks would
  // pass even if nothing were copied back.
  ResetProcessStatics();
  CopySaveToStatics(save);
  EXPECT_EQ(PlayerStats.playerLevel, 12);
  EXPECT_TRUE(PlayerStats.playerType04);
  EXPECT_EQ(PlayerStats.redEnemyPassCount, 3);
  EXPECT_FALSE(PlayerStats.prRedShoot);
  // 10 is the starting value that the reset restores; the 99 was never part of the record.
  EXPECT_EQ(PlayerStats.poisonActiveDuration, 10);
  EXPECT_TRUE(LevelFinishTrueFalse.level8);
  EXPECT_EQ(LevelFinishTrueFalse.level8number, 16);
  EXPECT_TRUE(LevelFinishTrueFalse.sat5Ads);
  EXPECT_TRUE(LevelFinishTrueFalse.gameBossWasDefeat07);
  EXPECT_EQ(LevelFinishTrueFalse.levelXStorage, 0);
  EXPECT_EQ(DailyQuest.randomQuest03, 1);
}

}  // namespace
