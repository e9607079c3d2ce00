// A battle opened from the menu, after another battle, in frames of uneven length: its replay,
// played in a fresh game, writes exactly the events the battle wrote. This is the case where the
// clocks, the random state and the per-run values at the battle's start all differ from a fresh
// start.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/replay_recorder.h"
#include "game/state/dev_options.h"
#include "game/replay/battle_recorder.h"
#include "game/replay/replay_library.h"
#include "game/replay/replay_start_state.h"
#include "game/level/level_test_support.h"
#include "game/level/level_x.h"
#include "game/scenes/scene_catalog.h"
#include "platform/local_advertising.h"

namespace {

class ReplaySession : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    for (std::string* d : {&played, &replayed}) {
      std::string pattern = (std::filesystem::temp_directory_path() / "bs-session-XXXXXX").string();
      ASSERT_NE(mkdtemp(pattern.data()), nullptr);
      *d = pattern;
    }
    game::Events().keepLines = true;
    game::Events().lines.clear();
  }
  void TearDown() override {
    game::Events().keepLines = false;
    game::Events().lines.clear();
    game::devOptions = {};
    std::filesystem::remove_all(played);
    std::filesystem::remove_all(replayed);
    LevelTest::TearDown();
  }
  static void InstallAdverts(engine::Engine& e) {
    auto* ads = e.services.Own(std::make_unique<platform::LocalAdvertising>(e));
    ads->availability = platform::LocalAdvertising::Availability::AlwaysReady;
    e.services.advertising = ads;
  }
  // Frames of 1/60 s and 1/45 s in turn, as a busy window delivers them.
  static void Uneven(engine::Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.Frame(i % 3 == 2 ? 1.0 / 45.0 : 1.0 / 60.0);
  }
  void TapLevel1(engine::Engine& e) {
    engine::GameObject* levels = e.Find("LevelsButton");
    ASSERT_NE(levels, nullptr);
    leveltest::TapOn(e, *levels->GetComponent<engine::Button>());
    Uneven(e, 20);  // the page grows in
    engine::GameObject* button = e.Find("Level1Button");
    ASSERT_NE(button, nullptr);
    leveltest::TapOn(e, *button->GetComponent<engine::Button>());
    ASSERT_EQ(e.ActiveScene(), "Scenes/Game");
  }
  std::string played, replayed;
};

TEST_F(ReplaySession, TheSecondBattleOfARunReplaysExactly) {
  std::string original;
  {
    engine::Engine e(5);
    e.services.dataDirectory = played;
    InstallAdverts(e);
    game::BattleRecorder recorder(e, played, 5);
    game::devOptions.autoplay = true;
    game::RegisterScenes(e);
    e.LoadScene("Scenes/Main");
    Uneven(e, 37);
    TapLevel1(e);
    Uneven(e, 500);
    e.LoadScene("Scenes/Main");
    Uneven(e, 23);
    TapLevel1(e);
    Uneven(e, 900);
    recorder.Finish();
    original = game::Events().lines;
    ASSERT_GT(LevelX::levelToBeat, 0) << "the second battle should start from values a fresh game lacks";
  }
  const auto list = game::ListReplays(played);
  ASSERT_EQ(list.size(), 2u);
  engine::Replay replay;
  std::string why;
  ASSERT_TRUE(game::LoadReplay(list[0].path, replay, why)) << why;

  ResetProcessStatics();
  SaveManager::log = leveltest::SilentSaveLog();
  game::Events().lines.clear();
  {
    engine::Engine e(replay.seed);
    e.services.dataDirectory = replayed;
    game::RegisterScenes(e);
    engine::ReplayPlayer player(e, replay);
    player.Begin();
    ASSERT_TRUE(game::BeginReplayedBattle(e, replay, why)) << why;
    while (!player.Finished()) player.Step();
    EXPECT_FALSE(player.OutOfStep());
  }
  const std::string& again = game::Events().lines;
  ASSERT_NE(again.find("\"wave_spawned\""), std::string::npos);
  ASSERT_LT(again.size(), original.size());
  EXPECT_EQ(original.substr(original.size() - again.size()), again);
}

TEST_F(ReplaySession, OnlyTheNewestReplaysAreKept) {
  engine::Replay r;
  r.gameVersion = "1";
  r.scene = "Scenes/Game";
  r.result = "left";
  r.random = {1, 1, 1, 1};
  r.frames.resize(1);
  std::string error;
  for (int i = 0; i < game::kKeptReplays + 3; ++i) {
    r.recordedAt = 1766500000 + (i / 2);  // two a second: the names must still differ
    r.score = i;
    ASSERT_FALSE(game::SaveReplay(played, r, error).empty()) << error;
  }
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(game::ReplayFolder(played))) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, static_cast<std::size_t>(game::kKeptReplays));
  const auto list = game::ListReplays(played);  // refused: another game version, but listed
  ASSERT_FALSE(list.empty());
  const auto scoreOf = [&](const std::string& path) {
    engine::Replay read;
    std::string bytes;
    std::ifstream f(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(f), {});
    EXPECT_TRUE(engine::DecodeReplay(bytes, read, error)) << error;
    return read.score;
  };
  EXPECT_EQ(scoreOf(list[0].path), game::kKeptReplays + 2);
  // The second of two battles saved in one second is the newer one.
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(scoreOf(list[1].path), game::kKeptReplays + 1);
  EXPECT_EQ(scoreOf(list[2].path), game::kKeptReplays);
}

}  // namespace
