// The whole battle scene: a level is cleared by test projectiles until the win screen opens,
// and the headless game with --level writes the same event log for the same seed.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/physics_world.h"
#include "engine/shape_mesh.h"
#include "engine/sprite.h"
#include "game/enemies/bubble_sc.h"
#include "game/enemies/bubble_templates.h"
#include "game/state/dev_options.h"
#include "game/level/level_x.h"
#include "game/dev/start_level_directly.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/process_statics.h"
#include "game/state/save_data.h"
#include "game/state/save_file_store.h"
#include "game/state/save_manager.h"
#include "game/state/field_layout.h"
#include "game/state/tags.h"

namespace {

// Drives whole battles and judges them mainly by the event log, in-process through
// game::Events().lines and, for the headless binary, through a file it writes. Statics, developer
// options and the log are shared by the process, so the fixture sets them before a test and
// restores them after it. Each test gets its own temporary directory, which serves as the engine's
// data directory and holds the files of the child runs. The later tests place single bubbles at
// the field's edges and step the engine until they turn or return.
class BattleSceneTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X characters inside the buffer, so it needs the writable pattern string,
  // and dir copies the result before that string goes away. Log lines are switched on before any
  // scene loads, or the first scene_loaded line would be missed.
  void SetUp() override {
    ResetProcessStatics();
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-battle-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    SaveManager::log = {[](std::string_view) {}, [](std::string_view) {}};
    game::devOptions = {};
    game::devOptions.invulnerable = true;  // the ship sits still; the test is about the director
    game::Events().keepLines = true;
    game::Events().lines.clear();
    engine.services.dataDirectory = dir;
    game::RegisterScenes(engine);
  }
  // The invulnerable option and the kept lines outlive the fixture's engine, so without this they
  // would carry over into the next test in the process.
  void TearDown() override {
    game::Events().keepLines = false;
    game::Events().lines.clear();
    game::devOptions = {};
    ResetProcessStatics();
    std::filesystem::remove_all(dir);
  }
  // The needle includes both quotes around the name, so an event whose name merely begins with the
  // same word is not counted.
  static int Count(std::string_view event) {
    const std::string needle = "\"event\":\"" + std::string(event) + "\"";
    int n = 0;
    for (std::size_t at = game::Events().lines.find(needle); at != std::string::npos;
         at = game::Events().lines.find(needle, at + 1))
      ++n;
    return n;
  }

  std::string dir;
  engine::Engine engine{7};
};

// A driver of the game (the browser test) tells the screens apart by these lines.
TEST_F(BattleSceneTest, EachSceneWritesOneLineWhenBuilt) {
  engine.LoadScene(game::kFirstScene);
  // Loading gets at most 120 frames, two seconds of game time, to hand over to the main scene; the
  // assert below catches a timeout.
  for (int i = 0; i < 120 && engine.ActiveScene() != "Scenes/Main"; ++i) engine.Frame(1.0 / 60);
  ASSERT_EQ(engine.ActiveScene(), "Scenes/Main");
  game::StartLevelDirectly(engine, 1);
  ASSERT_EQ(engine.ActiveScene(), "Scenes/Game");
  const std::string& log = game::Events().lines;
  std::size_t at = 0;
  for (const char* scene : {"Scenes/Loading", "Scenes/Main", "Scenes/Game"}) {
    // Each search starts where the previous scene was found, so a line that exists but comes too
    // early fails as well.
    at = log.find("\"event\":\"scene_loaded\",\"scene\":\"" + std::string(scene) + "\"}", at);
    ASSERT_NE(at, std::string::npos) << scene << " missing or out of order in:\n" << log;
  }
  EXPECT_EQ(Count("scene_loaded"), 3);
}

// Each round puts one small projectile on every live enemy and boss and lets the normal collision
// code do the rest, so splitting, wave changes and the win all run as in play. The bound of 40000
// rounds, at two frames each, is about 22 minutes of game time and only stops a level that never
// ends.
TEST_F(BattleSceneTest, HittingEveryBubbleClearsSlotOneAndOpensTheWinScreen) {
  game::StartLevelDirectly(engine, 1);
  ASSERT_EQ(engine.ActiveScene(), "Scenes/Game");
  LevelX* level = LevelX::instance.Get();
  ASSERT_EQ(level, nullptr) << "set before the first frame, not at construction";
  engine.Frame(1.0 / 60);
  level = LevelX::instance.Get();
  ASSERT_NE(level, nullptr);
  level->chance2 = level->chance1 + 1;  // no gold wave: this run is about the three waves

  // Handles rather than pointers, because a shot may already be gone by the next round; Get then
  // gives null and the shot is skipped.
  std::vector<engine::Handle<engine::GameObject>> shots;
  int frames = 0;
  for (; frames < 40000 && !level->youWinShowOnetime; ++frames) {
    // Shots that found nothing go after a few frames.
    for (auto& h : shots)
      if (engine::GameObject* s = h.Get()) engine.Destroy(*s);
    shots.clear();
    for (std::string_view tag : tags::kEnemyAndBossTags)
      for (engine::GameObject* b : engine.FindAllWithTag(tag)) {
        // An object already marked for destruction can still turn up in the tag search, and a shot
        // on it would be wasted.
        if (b->IsDestroying()) continue;
        engine::GameObject& shot = engine.CreateObject("TestShot");
        shot.tag = std::string(tags::kProjectileBlue);
        shot.SetPosition(b->Position().XY());
        shot.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.1f, 0.1f});
        shot.AddComponent<engine::Rigidbody>();
        shots.push_back(shot.GetHandle());
      }
    // Two frames give a new shot time to meet its bubble before the next round removes it.
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);
  }
  ASSERT_TRUE(level->youWinShowOnetime) << "after " << frames << " rounds";
  engine::GameObject* win = level->youWinScene.Get();
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->activeSelf());
  EXPECT_TRUE(LevelFinishTrueFalse.level1);
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 1);
  EXPECT_EQ(Count("wave_spawned"), 3);
  EXPECT_EQ(Count("wave_cleared"), 3);
  EXPECT_EQ(Count("level_won"), 1);
  // Every size-5 bubble of the 26 becomes 16 of size 1.
  EXPECT_EQ(Count("bubble_split"), 26 * 15);
  // One bubble doubles four times, 1 to 2, 4, 8 and 16, which takes 1 + 2 + 4 + 8 = 15 splits.
  // Only the 16 smallest are logged as deaths, so 26 bubbles give 390 splits and 416 deaths, and
  // the daily quest counts the same 416.
  EXPECT_EQ(Count("bubble_died"), 26 * 16);
  EXPECT_EQ(PlayerStats.dailyEnemyDestroyCountQuest01, 26 * 16);
  EXPECT_GT(PlayerStats.playerBubbleCoin, 10000) << "the level score is paid at the win";
}

TEST_F(BattleSceneTest, StartingALevelDirectlyUsesTheSavedProgress) {
  // A saved game in its second cycle with three passed levels.
  LevelFinishTrueFalse.level1number = 9;
  LevelFinishTrueFalse.totalLevelPassCount = 3;
  SaveData save;
  CopyStaticsToSave(save);
  ASSERT_TRUE(SaveFileStore(dir, SaveManager::saveName, SaveManager::log).Write(save));
  // Wiping the statics after the write means the values checked below can only have come from the
  // file. The silent log is set again afterwards, in the same order as in SetUp.
  ResetProcessStatics();
  SaveManager::log = {[](std::string_view) {}, [](std::string_view) {}};

  engine.LoadScene(game::kFirstScene);
  // No frame runs after loading the first scene, so the saved progress must be in place without
  // waiting for the loading screen to finish.
  game::StartLevelDirectly(engine, 1);
  EXPECT_EQ(LevelFinishTrueFalse.levelNumber, 1);
  // The slot stays 1 while the level played is the number stored for that slot, here 9.
  EXPECT_EQ(LevelFinishTrueFalse.levelXStorage, 9);
  EXPECT_FLOAT_EQ(LevelFinishTrueFalse.enemyBubbleBaseHealth, 14.5f);
  // The first frame starts the level director, which must neither change the chosen level nor
  // count the saved passes again.
  engine.Frame(1.0 / 60);
  EXPECT_EQ(LevelFinishTrueFalse.levelXStorage, 9);
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 3);
}

// The arguments go to the shell as they are, so callers quote their own paths. If the pipe can't
// be opened, status keeps the caller's value, which is why callers start it at -1; an end other
// than a normal exit also gives -1. Error output is merged in so that a failed assert can show it.
std::string RunGameBinary(const std::string& args, int& status) {
  const std::string cmd = "'" BS_GAME_BINARY "' " + args + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  const int raw = pclose(p);
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// A file that can't be opened gives an empty string, not an error.
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(BattleSceneTest, TheHeadlessLevelRunLogsTheFirstWaveTheSameWayEveryTime) {
  std::string logs[2];
  for (int i = 0; i < 2; ++i) {
    const std::string file = dir + "/run" + std::to_string(i) + ".jsonl";
    int status = -1;
    const std::string out = RunGameBinary("--headless --level 1 --seed 7 --frames 600 --events '" + file + "' --data-dir '" +
                                    dir + "/data" + std::to_string(i) + "'",
                                status);
    ASSERT_EQ(status, 0) << out;
    logs[i] = Slurp(file);
  }
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(logs[0].rfind("{\"frame\":0,\"time\":0,\"event\":\"scene_loaded\",\"scene\":\"Scenes/Loading\"}\n"
                          "{\"frame\":0,\"time\":0,\"event\":\"scene_loaded\",\"scene\":\"Scenes/Game\"}\n"
                          "{\"frame\":0,\"time\":0,\"event\":\"music\",\"theme\":\"BattleTheme\"}\n"
                          "{\"frame\":1,\"time\":0.016667,\"event\":\"wave_announced\",\"wave\":1}\n",
                          0),
            0u)
      << logs[0].substr(0, 300);
  EXPECT_NE(logs[0].find("\"event\":\"wave_spawned\",\"wave\":1,\"count\":8}"), std::string::npos);
  std::size_t spawned = 0;
  for (std::size_t at = logs[0].find("\"bubble_spawned\""); at != std::string::npos;
       at = logs[0].find("\"bubble_spawned\"", at + 1))
    ++spawned;
  EXPECT_GE(spawned, 8u);
}

}  // namespace

namespace {

class FieldEdgesTest : public BattleSceneTest {};

// A split near a side edge can put a child past that edge; it must still come back.
TEST_F(FieldEdgesTest, ABubbleBeyondASideEdgeStillTurnsDownAndReturnsToTheField) {
  engine.LoadScene("Scenes/Game");  // slot 0: the director never gets past the boss slot
  engine.Frame(1.0 / 60);
  engine::GameObject& bubble = engine.CreateObject("stray");
  bubble.tag = std::string(tags::kGoldEnemy);
  // Rising 5 units a second from y = 8, it would reach 13 in one second, by then at about x = 9.5.
  // Without a turn, the two seconds allowed below would carry it to y = 18.
  bubble.SetPosition({7.9f, 8.0f});
  bubble.AddComponent<engine::Collider>(engine::ColliderShape::Circle, engine::Vec2{0.4f, 0.4f});
  bubble.AddComponent<engine::Rigidbody>().SetVelocity({1.6f, 5.0f});
  // Stands in for a bubble's own reaction to the top edge: it turns the velocity downward and
  // remembers that the trigger fired.
  struct TopTurn : engine::Behaviour {
    bool turned = false;
    void OnTriggerEnter(engine::Collider& other) override {
      if (other.gameObject().tag == tags::kTopEnemyVelocityDown) {
        turned = true;
        gameObject().GetComponent<engine::Rigidbody>()->SetVelocity({1.6f, -3.0f});
      }
    }
    void ListTriggerTags(engine::TriggerTags& out) const override { out.Add(tags::kTopEnemyVelocityDown); }
  };
  auto& turn = bubble.AddComponent<TopTurn>();
  for (int i = 0; i < 120 && !turn.turned; ++i) engine.Frame(1.0 / 60);
  EXPECT_TRUE(turn.turned) << "a bubble at x = " << bubble.Position().x << " rose past the top edge";
  EXPECT_LT(bubble.Position().y, 13.0f);
}

// The highest point drawn for the object and its children, glow included, in world units.
float DrawnTop(const engine::GameObject& o) {
  // The very low start value means "nothing drawn": an inactive object or one without sprites
  // never wins the max in its caller.
  float top = -1e9f;
  if (!o.ActiveInHierarchy()) return top;
  for (const engine::Sprite* s : o.GetComponents<engine::Sprite>()) {
    engine::Mesh mesh;
    // The identity transform leaves the vertices in local space; position and world scale are
    // applied below. With the object at y = -8 and scale 2, a vertex at 1.5 is drawn at -5.
    engine::AppendShape(mesh, s->shape, s->size, s->color, engine::Affine2{});
    for (const engine::MeshVertex& v : mesh.vertices)
      top = std::max(top, o.Position().y + v.position.y * o.LossyScale().y);
  }
  for (const engine::GameObject* c : o.Children()) top = std::max(top, DrawnTop(*c));
  return top;
}

// The largest bubbles, with the shield or spikes some colours wear, leave the screen entirely
// before the bottom edge sends them back up.
TEST_F(FieldEdgesTest, EveryBubbleIsOutOfSightBeforeItReturnsToTheTop) {
  engine.LoadScene("Scenes/Game");
  for (int c = 0; c < kBubbleColourCount; ++c) {
    const auto colour = static_cast<BubbleColour>(c);
    engine::GameObject& bubble = engine.Spawn(BubbleTemplate(colour, kBubbleLargest), {0, -8, 0});
    engine.Frame(1.0 / 60);
    // Set after the bubble's first frame, so nothing done in that frame can overwrite it. At 6
    // units a second it sinks about 0.1 per frame.
    bubble.GetComponent<engine::Rigidbody>()->SetVelocity({0, -6});
    float lastTop = DrawnTop(bubble);
    bool returned = false;
    for (int i = 0; i < 120 && !returned; ++i) {
      float top = DrawnTop(bubble);
      // The spikes are reached through their own handle, in addition to the children DrawnTop
      // walks.
      if (engine::GameObject* spikes = bubble.GetComponent<BubbleSc>()->spikesStored.Get())
        top = std::max(top, DrawnTop(*spikes));
      engine.Frame(1.0 / 60);
      // It starts at -8 and only sinks, so a positive y can only mean it was sent back to the top.
      returned = bubble.Position().y > 0;
      // The top measured just before the jump is not stored, so lastTop is one frame older and
      // about 0.1 higher, which makes the check slightly stricter.
      if (!returned) lastTop = top;
    }
    ASSERT_TRUE(returned) << BubbleTemplateName(colour, kBubbleLargest);
    EXPECT_LT(lastTop, -field::kHalfHeight)
        << BubbleTemplateName(colour, kBubbleLargest) << " still showed up to y = " << lastTop;
    // The extra frame lets the destruction finish before the next colour is spawned.
    engine.Destroy(bubble);
    engine.Frame(1.0 / 60);
  }
}

}  // namespace
