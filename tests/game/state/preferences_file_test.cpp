// The preferences file: what is written reads back; a missing, damaged or strange file gives the
// defaults and never stops the game; a file from a newer or older game keeps what it knows.

#include "game/state/preferences_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class PreferencesFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Put(const std::string& bytes) const { std::ofstream(preferences_file::PathIn(dir), std::ios::binary) << bytes; }
  std::string dir;
};

TEST_F(PreferencesFileTest, WhatIsWrittenReadsBackAndNothingIsLeftBeside) {
  for (const PreferencesRecord& p : {PreferencesRecord{true, false}, PreferencesRecord{false, true},
                                     PreferencesRecord{true, true}, PreferencesRecord{}}) {
    std::string error;
    ASSERT_TRUE(preferences_file::Write(dir, p, &error)) << error;
    EXPECT_EQ(preferences_file::Read(dir), p);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file stays";
}

TEST_F(PreferencesFileTest, AMissingOrDamagedFileGivesTheDefaults) {
  const struct {
    const char* what;
    std::string bytes;
    PreferencesRecord expected;
  } cases[] = {
      {"empty", "", {}},
      {"not XML", "colourAid=true", {}},
      {"cut off", "<Preferences><colourAidOnOff>tr", {}},
      {"another root", "<SaveData><colourAidOnOff>true</colourAidOnOff></SaveData>", {}},
      {"a value neither true nor false", "<Preferences><colourAidOnOff>yes</colourAidOnOff></Preferences>", {}},
      {"binary", std::string("\0\xff\xfe<", 4), {}},
      {"one element only: the other keeps its default",
       "<Preferences><reducedFlashOnOff>true</reducedFlashOnOff></Preferences>", {false, true}},
      {"an element this game does not know", "<Preferences><colourAidOnOff>true</colourAidOnOff><big/></Preferences>",
       {true, false}},
  };
  EXPECT_EQ(preferences_file::Read(dir), PreferencesRecord{}) << "no file";
  for (const auto& c : cases) {
    Put(c.bytes);
    EXPECT_EQ(preferences_file::Read(dir), c.expected) << c.what;
  }
  std::filesystem::remove(preferences_file::PathIn(dir));
  std::filesystem::create_directory(preferences_file::PathIn(dir));
  EXPECT_EQ(preferences_file::Read(dir), PreferencesRecord{}) << "a folder by that name";
  std::string error;
  EXPECT_FALSE(preferences_file::Write(dir, {true, true}, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
