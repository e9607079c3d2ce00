// What the player is told in the alert banner about their progress: a damaged save at start-up
// (and whether an earlier one was loaded), and a save, leaderboard or preferences file that could
// not be written.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/service_fakes.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/write_failure_alerts.h"
#include "game/state/player_stats.h"
#include "game/state/preferences.h"
#include "game/state/save_manager.h"
#include "game/progression/menu_test_support.h"
#include "platform/local_game_services.h"

namespace {

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class SaveAlertsTest : public menutest::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    game::ShowWriteFailures(engine);
  }
  std::string SavePath() const { return dataDir + "/BubbleSiegeSave.save"; }
  // A folder where a write's temporary file would go makes that write fail.
  static void BlockWritesOf(const std::string& path) {
    std::filesystem::create_directory(path + ".tmp-" + std::to_string(::getpid()));
  }
  void SaveNow() {
    SaveManager::saveAfterAction = true;
    Seconds(0.6);
  }
  bool Logged(const std::string& piece) const { return game::Events().lines.find(piece) != std::string::npos; }
};

TEST_F(SaveAlertsTest, ADamagedSaveIsToldAndAnEarlierOneLoadedWhenThereIsOne) {
  const struct {
    const char* what;
    bool damageTheCopyToo;
    std::string_view alert;
    int stars;  // after the restart
  } cases[] = {
      {"the last good copy reads", false, alert_texts::kSaveRestored, 3},
      {"the copy is damaged too", true, alert_texts::kSaveLost, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directory(dataDir);
    PlayerStats.playerStars = 3;
    SaveNow();
    PlayerStats.playerStars = 5;
    SaveNow();
    // One flipped bit in the newest save.
    std::string bytes = SaveFile();
    bytes[bytes.find("<playerStars>") + 1] ^= 0x20;
    WriteFile(SavePath(), bytes);
    if (c.damageTheCopyToo) WriteFile(SavePath() + ".last-good", "<SaveData><playerStars>3");
    game::Events().lines.clear();
    Restart();
    EXPECT_EQ(Alert(), c.alert);
    EXPECT_EQ(PlayerStats.playerStars, c.stars);
    EXPECT_TRUE(Logged(std::string("\"event\":\"save_damaged\",\"restored\":") +
                       (c.stars ? "true" : "false")))
        << game::Events().lines;
    // Told once: the next banner of the run says nothing more about it.
    Frames(150);
    engine.LoadScene("Scenes/Main");
    Frames(2);
    EXPECT_EQ(Alert(), "");
  }
}

TEST_F(SaveAlertsTest, AWriteThatFailsIsToldAndTheGameGoesOn) {
  BlockWritesOf(SavePath());
  PlayerStats.playerStars = 7;
  SaveNow();
  EXPECT_EQ(Alert(), alert_texts::kSaveNotWritten);
  EXPECT_TRUE(Logged("\"event\":\"write_failed\",\"what\":\"save\"")) << game::Events().lines;
  EXPECT_EQ(Saved("playerStars"), "0");

  engine::FakeNetwork online;
  engine.services.network = &online;
  platform::LocalGameServices board(engine, dataDir, {}, "tester");
  board.Initialize();
  board.Authenticate(nullptr);
  BlockWritesOf(dataDir + "/" + platform::GameServicesSettings{}.leaderboardFileName);
  board.ReportScore(4, "board", nullptr);
  EXPECT_EQ(Alert(), alert_texts::kBoardNotWritten);
  EXPECT_TRUE(Logged("\"event\":\"write_failed\",\"what\":\"board\"")) << game::Events().lines;
}

TEST_F(SaveAlertsTest, APreferencesFileThatCannotBeWrittenIsToldAndTheSwitchStillWorks) {
  BlockWritesOf(dataDir + "/BubbleSiegePreferences.xml");
  Open("SettingsButton");
  Press("reducedFlashOff");
  EXPECT_EQ(Alert(), alert_texts::kPreferencesNotWritten);
  EXPECT_TRUE(Logged("\"event\":\"write_failed\",\"what\":\"preferences\"")) << game::Events().lines;
  EXPECT_TRUE(Preferences.reducedFlashOnOff) << "for the rest of this run";
  EXPECT_TRUE(Active("reducedFlashOn"));
}

}  // namespace
