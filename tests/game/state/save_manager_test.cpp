#include "game/state/save_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>

#include "engine/engine.h"
#include "game/state/daily_quest_statics.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/save_data_xml.h"
#include "state_test_support.h"

namespace {

using statetest::Exists;
using statetest::ReadFile;
using statetest::WriteFile;

constexpr double kFrame = 1.0 / 60.0;

const engine::Template kSaveManagerTemplate{"SaveManager",
                                            [](engine::GameObject& o) { o.AddComponent<SaveManager>(); }};

class SaveManagerTest : public statetest::StateTest {
 protected:
  void SetUp() override {
    // Comes first because it creates the folder that NewRun hands to the engine.
    StateTest::SetUp();
    NewRun();
  }
  void TearDown() override {
    // The engine and its objects go first, while the folder and the statics are still in place.
    eng.reset();
    StateTest::TearDown();
  }

  // A new start of the program: fresh statics, a new engine, the loading scene's manager.
  void NewRun() {
    // The old engine is destroyed before the reset, so no object of the last run sees the fresh
    // statics. The captured log lines are kept, so counts cover all runs of a test.
    eng.reset();
    ResetProcessStatics();
    SaveManager::log = CapturingLog();
    eng = std::make_unique<engine::Engine>();
    // Must be set before the spawn, as the log is: the manager reads the file while it is being
    // created, and hasLoaded is already final when NewRun returns.
    eng->services.dataDirectory = dir;
    // The engine owns the manager; this pointer is good only until the next NewRun or TearDown.
    manager = eng->Spawn(kSaveManagerTemplate, {}).GetComponent<SaveManager>();
  }
  void RunFor(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so 0.45 s gives 27 frames even if the division lands
    // just below 27.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) eng->Frame(kFrame);
  }
  std::string Path() const { return dir + "/BubbleSiegeSave.save"; }
  // A file that does not parse fails the test but still yields default data, so the checks after
  // it can run.
  SaveData OnDisk() const {
    auto save = SaveDataFromXml(ReadFile(Path()));
    EXPECT_TRUE(save.has_value());
    return save.value_or(SaveData{});
  }
  int SavedCount() const { return static_cast<int>(std::count(infoLines.begin(), infoLines.end(), "Saved")); }

  std::unique_ptr<engine::Engine> eng;
  SaveManager* manager = nullptr;
};

TEST_F(SaveManagerTest, FreshStartWritesTheDefaultsHalfASecondLater) {
  // 27 frames are too early for the write; the 6 frames that follow bring the time to 0.55 s, just
  // past it.
  RunFor(0.45);
  EXPECT_FALSE(Exists(Path()));
  RunFor(0.1);
  ASSERT_TRUE(Exists(Path()));
  EXPECT_EQ(SavedCount(), 1);

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(ReadFile(Path()).c_str()));
  const auto root = doc.document_element();
  // Counts the fields under the root, so adding a field to the save format or dropping one changes
  // this number.
  EXPECT_EQ(std::distance(root.children().begin(), root.children().end()), 132);
  EXPECT_STREQ(root.child_value("saveName"), "BubbleSiegeSave");
  EXPECT_STREQ(root.child_value("playerBubbleCoin"), "10000");
  EXPECT_STREQ(root.child_value("playerTargetXp"), "1000");
  EXPECT_STREQ(root.child_value("playerGreenAttSec"), "1.0001");
  EXPECT_STREQ(root.child_value("playerType01"), "true");
  for (int slot = 1; slot <= 8; ++slot)
    EXPECT_EQ(root.child_value(("level" + std::to_string(slot) + "number").c_str()), std::to_string(slot));
}

TEST_F(SaveManagerTest, WritesTheStateOfHalfASecondAfterTheRequest) {
  RunFor(1);
  SaveManager::saveAfterAction = true;
  RunFor(0.2);
  // Changed 0.2 s after the request. The file lacks it at 0.4 s and has it at 0.6 s, so the
  // statics are read when the write happens and not when it is asked for.
  PlayerStats.playerBubbleCoin = 123;
  RunFor(0.2);
  EXPECT_NE(OnDisk().playerBubbleCoin, 123);
  RunFor(0.2);
  EXPECT_EQ(OnDisk().playerBubbleCoin, 123);
  EXPECT_FALSE(SaveManager::saveAfterAction);
}

TEST_F(SaveManagerTest, EveryRequestGivesItsOwnWrite) {
  RunFor(1);
  SaveManager::saveAfterAction = true;
  RunFor(0.2);
  // The manager has taken the first request and lowered the flag by now, so raising it again
  // counts as a second one although the first write is still waiting.
  SaveManager::saveAfterAction = true;
  RunFor(1);
  // One write from the fresh start and one for each of the two requests.
  EXPECT_EQ(SavedCount(), 3);
}

TEST_F(SaveManagerTest, WriteWaitsWhileTheGameIsFrozen) {
  RunFor(1);
  eng->time.timeScale = 0;
  PlayerStats.playerStars = 3;
  SaveManager::saveAfterAction = true;
  // The wait runs on scaled time: 3 s of frames at scale 0 do not move it, and it finishes after
  // the scale is back at 1.
  RunFor(3);
  EXPECT_EQ(OnDisk().playerStars, 0);
  eng->time.timeScale = 1;
  RunFor(0.6);
  EXPECT_EQ(OnDisk().playerStars, 3);
}

TEST_F(SaveManagerTest, LosingFocusWritesAWaitingSaveAtOnce) {
  const auto loseFocus = [this] {
    eng->input.keysDown[static_cast<int>(engine::Key::FocusLost)] = true;
    eng->Frame(kFrame);
    eng->input.keysDown[static_cast<int>(engine::Key::FocusLost)] = false;
  };
  RunFor(1);
  loseFocus();
  EXPECT_EQ(SavedCount(), 1) << "nothing was waiting";
  PlayerStats.playerStars = 4;
  SaveManager::saveAfterAction = true;
  RunFor(0.1);
  loseFocus();
  EXPECT_EQ(SavedCount(), 2);
  EXPECT_EQ(OnDisk().playerStars, 4);
}

TEST_F(SaveManagerTest, ALaterRunLoadsTheFileIntoTheStatics) {
  PlayerStats.playerLevel = 7;
  LevelFinishTrueFalse.mondayDailyReward = true;
  DailyQuest.randomQuest01 = 1;
  // No request is needed, as the first write of a fresh start already stores the changed values.
  RunFor(0.6);
  NewRun();
  EXPECT_TRUE(manager->hasLoaded);
  EXPECT_EQ(PlayerStats.playerLevel, 1);  // copied before the first frame, not at creation
  eng->Frame(kFrame);
  EXPECT_EQ(PlayerStats.playerLevel, 7);
  EXPECT_TRUE(LevelFinishTrueFalse.mondayDailyReward);
  EXPECT_EQ(DailyQuest.randomQuest01, 1);
}

TEST_F(SaveManagerTest, ASkillActiveAtSaveTimeIsOffAfterARestart) {
  PlayerStats.prRedShoot = true;
  PlayerStats.shieldDeploy = true;
  PlayerStats.playerStars = 2;
  SaveManager::saveAfterAction = true;
  RunFor(0.6);
  NewRun();
  eng->Frame(kFrame);
  EXPECT_FALSE(PlayerStats.prRedShoot);
  EXPECT_FALSE(PlayerStats.shieldDeploy);
  // Coming back as 2 shows that the file was loaded, so the two skill flags are off by rule and
  // not because nothing was read.
  EXPECT_EQ(PlayerStats.playerStars, 2);
}

TEST_F(SaveManagerTest, ASecondManagerDestroysItselfAndTheFileIsReadOnce) {
  RunFor(0.6);
  PlayerStats.playerLevel = 5;
  SaveManager::saveAfterAction = true;
  engine::GameObject& second = eng->Spawn(kSaveManagerTemplate, {});
  // A handle can be asked whether its object still exists; the reference is of no use once the
  // object is destroyed.
  auto secondHandle = second.GetHandle();
  RunFor(0.1);
  EXPECT_FALSE(secondHandle.Get());
  EXPECT_EQ(SaveManager::instance.Get(), manager);
  // The first manager found no file, and one existed when the second appeared, so a "Loaded" line
  // could only come from the second.
  EXPECT_EQ(std::count(infoLines.begin(), infoLines.end(), "Loaded"), 0);
  // The request went to the surviving manager, not to the one that was leaving.
  RunFor(0.5);
  EXPECT_EQ(OnDisk().playerLevel, 5);
  // The file still held level 1 when the second manager came; a load by it would have undone the
  // 5.
  EXPECT_EQ(PlayerStats.playerLevel, 5);
}

TEST_F(SaveManagerTest, PendingWriteSurvivesASceneChange) {
  eng->scenes().Register("Scenes/Main", [](engine::Engine&) {});
  RunFor(0.1);
  // The first write is still waiting at 0.1 s, so it can only happen if the manager outlives the
  // scene.
  eng->LoadScene("Scenes/Main");
  RunFor(0.6);
  EXPECT_TRUE(SaveManager::instance.Get());
  EXPECT_TRUE(Exists(Path()));
}

TEST_F(SaveManagerTest, UnreadableFileRunsOnDefaultsAndIsReplacedByAFreshOne) {
  RunFor(0.6);
  const std::string garbage = "<SaveData><playerLevel>12</play";
  WriteFile(Path(), garbage);
  NewRun();
  EXPECT_FALSE(manager->hasLoaded);
  RunFor(0.6);
  // The level 12 in the broken text must not leak through; no part of an unreadable file is used.
  EXPECT_EQ(PlayerStats.playerLevel, 1);
  EXPECT_EQ(ReadFile(Path() + ".unreadable-1"), garbage);
  EXPECT_EQ(OnDisk().playerBubbleCoin, 10000);
  ASSERT_EQ(errorLines.size(), 1u);
}

TEST_F(SaveManagerTest, FailedWriteIsReportedAndTheOldFileKept) {
  RunFor(0.6);
  const std::string before = ReadFile(Path());
  std::filesystem::create_directory(statetest::WriteTempPath(Path()));
  PlayerStats.playerLevel = 9;
  SaveManager::saveAfterAction = true;
  RunFor(0.6);
  EXPECT_EQ(ReadFile(Path()), before);
  // One line means that the failed write was not tried again on the following frames; another
  // attempt takes a new request.
  ASSERT_EQ(errorLines.size(), 1u);
  // The game goes on and the next write, once possible, goes through.
  std::filesystem::remove(statetest::WriteTempPath(Path()));
  SaveManager::saveAfterAction = true;
  RunFor(0.6);
  EXPECT_EQ(OnDisk().playerLevel, 9);
}

TEST_F(SaveManagerTest, DeleteSaveDataRemovesTheFileButNotTheStatics) {
  PlayerStats.playerLevel = 4;
  RunFor(0.6);
  // Acts at once, without a frame in between.
  manager->DeleteSaveData();
  EXPECT_FALSE(Exists(Path()));
  EXPECT_EQ(PlayerStats.playerLevel, 4);
  EXPECT_EQ(infoLines.back(), "Deleted");
}

}  // namespace
