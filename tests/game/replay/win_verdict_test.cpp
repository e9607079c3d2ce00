// The board's proof: the recorder hands over a level's first win as it happens, and playing that
// take again with the game's own engine proves it; edits, cuts and other files prove nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/replay.h"
#include "game/state/dev_options.h"
#include "game/replay/battle_recorder.h"
#include "game/replay/replay_library.h"
#include "game/level/level_test_support.h"
#include "game/dev/start_level_directly.h"
#include "game/replay/win_verdict.h"
#include "game/scenes/scene_catalog.h"
#include "platform/file_io.h"

namespace {

using Kind = game::WinVerdict::Kind;

class WinVerdictTest : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    for (std::string* d : {&played, &scratch}) {
      std::string pattern = (std::filesystem::temp_directory_path() / "bs-verdict-XXXXXX").string();
      ASSERT_NE(mkdtemp(pattern.data()), nullptr);
      *d = pattern;
    }
  }
  void TearDown() override {
    game::devOptions = {};
    std::filesystem::remove_all(played);
    std::filesystem::remove_all(scratch);
    LevelTest::TearDown();
  }
  std::string played, scratch;
};

void SetStart(engine::Replay& r, const std::string& name, const std::string& value) {
  for (auto& [n, v] : r.startState)
    if (n == name) v = value;
}

TEST_F(WinVerdictTest, ThePilotsFirstWinIsProvedAndNothingElseIs) {
  std::optional<engine::Replay> upToTheWin;
  {
    engine::Engine e(3);
    e.services.dataDirectory = played;
    game::BattleRecorder recorder(e, played, 3);
    recorder.onFirstWin = [&](const engine::Replay& r) { upToTheWin = r; };
    game::devOptions.autoplay = true;
    game::RegisterScenes(e);
    e.LoadScene("Scenes/Main");
    leveltest::RunFrames(e, 2);
    game::StartLevelDirectly(e, 1);
    for (int i = 0; i < 12000 && !upToTheWin; ++i) e.Frame(leveltest::kFrame);
    ASSERT_TRUE(upToTheWin) << "the pilot should win slot 1";
    leveltest::RunFrames(e, 90);
    recorder.Finish();
  }
  std::string saved;
  ASSERT_TRUE(platform::ReadWholeFile(game::ListReplays(played).at(0).path, saved));
  const engine::Replay& won = *upToTheWin;

  struct Case {
    const char* name;
    std::function<std::string()> bytes;
    Kind kind;
  };
  const auto edited = [&](std::function<void(engine::Replay&)> edit) {
    return [&won, edit] {
      engine::Replay r = won;
      edit(r);
      return engine::EncodeReplay(r);
    };
  };
  const Case cases[] = {
      {"the take up to the win", edited([](engine::Replay&) {}), Kind::FirstWin},
      {"the whole battle as the replays keep it", [&] { return saved; }, Kind::FirstWin},
      {"cut before the win", edited([](engine::Replay& r) { r.frames.resize(r.frames.size() - 30); }), Kind::NotAWin},
      {"without its touches", edited([](engine::Replay& r) {
         for (auto& f : r.frames) f.touches.clear();
       }),
       Kind::OutOfStep},
      {"edited to claim slot 2", edited([](engine::Replay& r) { SetStart(r, "levelNumber", "2"); }), Kind::Impossible},
      {"edited to be invulnerable", edited([](engine::Replay& r) { SetStart(r, "invulnerable", "1"); }),
       Kind::Impossible},
      {"with a saved value out of the save's ranges", edited([](engine::Replay& r) {
         for (auto& [name, value] : r.startState)
           if (const auto at = value.find("<level1number>1<"); name == "save" && at != std::string::npos)
             value.replace(at, 16, "<level1number>2000000001<");
       }),
       Kind::Impossible},
      {"a how-to-play battle", edited([](engine::Replay& r) { r.scene = "Scenes/HowToPlay"; }), Kind::NotALevel},
      {"of another game version", edited([](engine::Replay& r) { r.gameVersion = "0.0.1"; }), Kind::Unreadable},
      {"truncated", [&] { return saved.substr(0, saved.size() / 2); }, Kind::Unreadable},
      {"not a replay", [] { return std::string("<SaveData/>"); }, Kind::Unreadable},
  };
  std::string battle;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const game::WinVerdict v = game::JudgeWinReplay(c.bytes(), scratch, game::RegisterScenes);
    // The take and the kept file are one battle.
    if (v.kind == Kind::FirstWin && !battle.empty()) {
      EXPECT_EQ(v.battle, battle);
    }
    if (v.kind == Kind::FirstWin) battle = v.battle;
    EXPECT_EQ(v.kind, c.kind) << v.why;
    if (v.kind != Kind::FirstWin) {
      EXPECT_FALSE(v.why.empty());
    }
    if (c.kind == Kind::FirstWin) {
      EXPECT_EQ(v.start.slot, 1);
      EXPECT_EQ(v.start.passes, 0);
      EXPECT_EQ(v.frames, won.frames.size());
    }
  }
}

}  // namespace
