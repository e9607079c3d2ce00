// The Replays page in the real main menu: the kept replays newest first, ten to a page, a tap
// plays one, and a refused one says why in the alert banner instead.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/feedback/game_alert_text.h"
#include "game/replay/replay_library.h"
#include "game/replay/replay_test_support.h"
#include "game/replay/replays_page.h"
#include "game/level/level_test_support.h"
#include "game/scenes/scene_catalog.h"

namespace {

class ReplaysPageTest : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-replays-page-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    engine.services.dataDirectory = dir;
    ReplaysPage::launch = [this](const std::string& path, std::string&) {
      launched.push_back(path);
      return true;
    };
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    LevelTest::TearDown();
  }
  // Replays of slots 1, 2, … recorded a minute apart, the last one newest.
  std::vector<std::string> Keep(int count) {
    std::vector<std::string> paths;
    engine::Replay r = replaytest::ShortReplay();
    std::string error;
    for (int i = 1; i <= count; ++i) {
      r.title = "Slot " + std::to_string(i);
      r.result = i % 2 ? "won" : "lost";
      r.score = 100 * i;
      r.recordedAt = 1766500000 + 60 * i;
      paths.push_back(game::SaveReplay(dir, r, error));
    }
    return paths;
  }
  void OpenPage() {
    game::RegisterScenes(engine);
    engine.LoadScene("Scenes/Main");
    Frames(2);
    Tap(Button("ReplaysButton"));
    ASSERT_NE(engine.Find("ReplaysPage"), nullptr);
  }
  engine::Button& Button(const std::string& name) {
    engine::GameObject* o = engine.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<engine::Button>();
  }
  std::string RowText(int row) {
    engine::GameObject* o = engine.Find("ReplayRow" + std::to_string(row));
    if (!o) return "(hidden)";
    return o->Children().back()->GetComponent<engine::Label>()->text;
  }
  std::string dir;
  std::vector<std::string> launched;
};

TEST_F(ReplaysPageTest, ListsNewestFirstTenToAPageAndPlaysTheOneTapped) {
  const std::vector<std::string> paths = Keep(12);
  OpenPage();
  EXPECT_EQ(RowText(1).rfind("Slot 12   lost   1200   0:02\n", 0), 0u) << RowText(1);
  EXPECT_EQ(RowText(10).rfind("Slot 3   won   300", 0), 0u) << RowText(10);
  EXPECT_EQ(engine.Find("NewerReplays"), nullptr);
  Tap(Button("OlderReplays"));
  EXPECT_EQ(RowText(2).rfind("Slot 1   won", 0), 0u) << RowText(2);
  EXPECT_EQ(RowText(3), "(hidden)");
  Tap(Button("ReplayRow2"));
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], paths[0]);
  Tap(Button("NewerReplays"));
  EXPECT_EQ(RowText(3).rfind("Slot 10", 0), 0u) << RowText(3);
  engine.input.keysDown[static_cast<int>(engine::Key::Escape)] = true;  // or the pad's Back
  Frames(1);
  engine.input.keysDown[static_cast<int>(engine::Key::Escape)] = false;
  Frames(60);
  EXPECT_EQ(engine.Find("ReplaysPage"), nullptr);
}

TEST_F(ReplaysPageTest, ARefusedReplayShowsWhyAndDoesNotPlay) {
  const std::vector<std::string> paths = Keep(2);
  // The list reads headers only: a damaged header shows, a cut-off body is found at the tap.
  std::fstream header(paths[0], std::ios::in | std::ios::out | std::ios::binary);
  header.seekp(24);
  header.put('\x7f');
  header.close();
  std::filesystem::resize_file(paths[1], std::filesystem::file_size(paths[1]) - 8);
  OpenPage();
  EXPECT_EQ(RowText(2), "Unreadable replay");
  EXPECT_EQ(RowText(1).rfind("Slot 2   lost", 0), 0u) << RowText(1);
  Tap(Button("ReplayRow1"));
  EXPECT_TRUE(launched.empty());
  ASSERT_TRUE(GameAlertText::instance);
  EXPECT_EQ(GameAlertText::instance->alertText->text.rfind("This replay cannot be played: it is truncated", 0), 0u)
      << GameAlertText::instance->alertText->text;
}

TEST_F(ReplaysPageTest, WithNoReplaysThePageSaysSo) {
  OpenPage();
  EXPECT_NE(engine.Find("ReplaysEmpty"), nullptr);
  EXPECT_EQ(RowText(1), "(hidden)");
}

}  // namespace
