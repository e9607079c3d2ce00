#pragma once
// Shared by the level director tests: a scene holding only LevelX with plain tagged stand-ins
// for the bubbles and bosses, its banners and screens, and fake platform services.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "game/state/dev_options.h"
#include "game/feedback/sound_manager.h"
#include "game/level/level_x.h"
#include "game/level/you_win_star_reward.h"
#include "game/player/pl_destroy.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/process_statics.h"
#include "game/state/save_manager.h"
#include "game/state/tags.h"

namespace leveltest {

class FakeGameServices : public engine::IGameServices {
 public:
  void Initialize() override {}
  void SetDebugLog(bool) override {}
  void Activate() override {}
  void Authenticate(std::function<void(bool)> done) override { done(signedIn); }
  bool IsAuthenticated() const override { return signedIn; }
  std::string LocalUserId() const override { return {}; }
  void LoadScores(const std::string&, int, std::function<void(std::vector<engine::LeaderboardScore>)>) override {}
  void LoadUsers(const std::vector<std::string>&, std::function<void(std::vector<engine::UserProfile>)>) override {}
  void ReportScore(long long value, const std::string& id, std::function<void(bool)> done) override {
    reports.push_back({value, id});
    if (done) done(true);
  }
  void ShowLeaderboardUI() override {}
  bool signedIn = false;
  std::vector<std::pair<long long, std::string>> reports;
};

class FakeAdverts : public engine::IAdvertising {
 public:
  void AddListener(engine::IAdvertisingListener*) override {}
  void RemoveListener(engine::IAdvertisingListener*) override {}
  void Initialize(const std::string&, bool) override {}
  // Needs both the flag and this one placement name: any other placement reads as not ready even
  // when ready is true.
  bool IsReady(const std::string& placement) const override { return ready && placement == "rewardedVideo"; }
  void Show(const std::string&) override {}
  bool ready = false;
};

// One line of the event log. Frame and time are parsed out, and the whole text stays in line so
// that tests can search it for further fields.
struct Event {
  std::uint64_t frame = 0;
  double time = 0;
  std::string line;
};

class LevelXTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr const char* kScene = "LevelXTest";

  void SetUp() override {
    ResetProcessStatics();
    SaveManager::log = {[](std::string_view) {}, [](std::string_view) {}};
    game::Events().keepLines = true;
    game::Events().lines.clear();
    // The services take ownership of each fake; the raw pointers kept in the fixture are for
    // setting answers and reading recordings, and must not be deleted.
    audio = engine.services.Own(std::make_unique<engine::RecordingAudioDevice>());
    engine.services.audio = audio;
    gameServices = engine.services.Own(std::make_unique<FakeGameServices>());
    engine.services.gameServices = gameServices;
    adverts = engine.services.Own(std::make_unique<FakeAdverts>());
    engine.services.advertising = adverts;
    // The builder runs again on each load, so a second Start in the same test points level at a
    // new LevelX and references to the old one must not be used.
    engine.scenes().Register(kScene, [this](engine::Engine& e) { Build(e); });
  }
  void TearDown() override {
    game::Events().keepLines = false;
    game::Events().lines.clear();
    ResetProcessStatics();
  }

  // Loads the scene for `slot` and runs its first frame; the gold dice are set to `goldWave`.
  LevelX& Start(int slot, bool goldWave = false) {
    LevelFinishTrueFalse.levelNumber = slot;
    LevelFinishTrueFalse.levelXStorage = slot;
    game::Events().lines.clear();  // each level's events on their own
    engine.LoadScene(kScene);
    Frames(1);
    // Written after the first frame, so these values replace whatever the dice held by then. 1 and
    // 1 match and bring the gold wave; 1 and 2 differ and do not.
    level->chance1 = 1;
    level->chance2 = goldWave ? 1 : 2;
    return *level;
  }

  void Build(engine::Engine& e) {
    engine::GameObject& sound = e.CreateObject("SoundManager");
    sound.AddComponent<engine::AudioSource>();
    sound.AddComponent<SoundManager>();
    engine::GameObject& stars = e.CreateObject("YouWinStarReward");
    stars.AddComponent<YouWinStarReward>();
    engine::GameObject& d = e.CreateObject("LevelX");
    level = &d.AddComponent<LevelX>();
    for (int c = 0; c < 10; ++c) level->EnemyArray(c) = {Stand(kColourTags[static_cast<std::size_t>(c)])};
    // All six carry the same tag and differ only by name, boss0 to boss5.
    for (int i = 0; i < 6; ++i) level->gameBossArray.push_back(Stand(tags::kGameBoss01, "boss" + std::to_string(i)));
    // The director's scene objects by field; the two displays start shown, the rest hidden.
    using L = LevelX;
    const std::pair<const char*, LevelX::Object LevelX::*> objects[] = {
        {"firstWaveText", &L::firstWaveText},     {"secondWaveText", &L::secondWaveText},
        {"thirdWaveText", &L::thirdWaveText},     {"gameBossText", &L::gameBossText},
        {"goldWaveText", &L::goldWaveText},       {"topAlert", &L::topAlert},
        {"rightAlert", &L::rightAlert},           {"bottomAlert", &L::bottomAlert},
        {"leftAlert", &L::leftAlert},             {"playerMoneyScore", &L::playerMoneyScore},
        {"timer", &L::timer},                     {"youWinScene", &L::youWinScene},
        {"x2AdButton", &L::x2AdButton},           {"x2AdButtonGrey", &L::x2AdButtonGrey},
        {"gameBossUniversalCanvas", &L::gameBossUniversalCanvas},
        {"gameBoss01Canvas", &L::gameBoss01Canvas}, {"gameBoss02Canvas", &L::gameBoss02Canvas},
        {"gameBoss03Canvas", &L::gameBoss03Canvas}, {"gameBoss04Canvas", &L::gameBoss04Canvas},
        {"gameBoss05Canvas", &L::gameBoss05Canvas},
    };
    for (const auto& [name, field] : objects) {
      engine::GameObject& o = e.CreateObject(name);
      o.SetActive(field == &L::playerMoneyScore || field == &L::timer);
      // Stores the handle through the member pointer, so the first row ends up in
      // level->firstWaveText. A new LevelX scene field needs just one more row.
      level->*field = o.GetHandle();
    }
    engine::GameObject& marker = e.CreateObject("spawnPos1");
    marker.SetPosition({0, 7});
    level->spawnPos1 = marker.GetHandle();
  }

  // A plain object that carries the tag: the director only looks for tags.
  static engine::Template Stand(std::string_view tag, std::string name = "") {
    if (name.empty()) name = std::string(tag);
    // The lambda owns a copy of the tag, because the template may be spawned after the caller's
    // string_view has lost its storage.
    return {name, [t = std::string(tag)](engine::GameObject& o) { o.tag = t; }};
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame: 0.2 s is 12 frames, even if the division comes out
  // slightly below 12.
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  // Runs frames until `done` holds; false when it does not within `maxFrames`.
  template <class F>
  bool RunUntil(F done, int maxFrames = 2000) {
    // The condition is tested before each frame, so one that already holds costs no time.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  // The pointers are good only until the objects are removed, so fetch the list again after
  // running frames.
  std::vector<engine::GameObject*> Enemies() const {
    std::vector<engine::GameObject*> out;
    for (std::string_view tag : tags::kEnemyAndBossTags)
      for (engine::GameObject* o : engine.FindAllWithTag(tag))
        if (!o->IsDestroying()) out.push_back(o);
    return out;
  }
  // Destroys every enemy now, as if the last hits landed in this frame.
  void KillAll() {
    for (engine::GameObject* o : Enemies()) engine.Destroy(*o);
  }
  // Plays waves until `wave` is found empty.
  void ClearWaves(int waves) {
    for (int w = 1; w <= waves; ++w) {
      // The counts run from the start of the level, as Start empties the log. A failed ASSERT
      // leaves only this helper, not the test that called it.
      ASSERT_TRUE(RunUntil([&] { return Events("wave_spawned").size() >= static_cast<std::size_t>(w); }));
      KillAll();
      ASSERT_TRUE(RunUntil([&] { return Events("wave_cleared").size() >= static_cast<std::size_t>(w); }));
    }
  }

  static std::vector<Event> Events(std::string_view name) {
    std::vector<Event> out;
    // The closing quote is part of the needle, so an event whose name merely begins with name does
    // not match.
    const std::string needle = "\"event\":\"" + std::string(name) + "\"";
    const std::string& lines = game::Events().lines;
    std::size_t start = 0;
    while (start < lines.size()) {
      const std::size_t end = lines.find('\n', start);
      // On a last line without a newline end is npos, and substr then takes everything that
      // remains.
      const std::string line = lines.substr(start, end - start);
      if (line.find(needle) != std::string::npos) {
        Event ev;
        ev.line = line;
        unsigned long long frame = 0;
        // Expects frame and time as the first two fields, in that order; a value that cannot be
        // read stays 0.
        std::sscanf(line.c_str(), "{\"frame\":%llu,\"time\":%lf", &frame, &ev.time);
        ev.frame = frame;
        out.push_back(ev);
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return out;
  }
  // An empty handle counts as not active, and only the object's own flag is read, not its
  // parents'.
  static bool Active(const LevelX::Object& o) { return o.Get() && o.Get()->activeSelf(); }

  static constexpr std::array<std::string_view, 10> kColourTags{
      tags::kBlackEnemy, tags::kBlueEnemy,   tags::kCancelEnemy, tags::kGoldEnemy,   tags::kGreenEnemy,
      tags::kLightningBubble, tags::kOrangeEnemy, tags::kPinkEnemy, tags::kPurpleEnemy, tags::kRedEnemy};

  engine::Engine engine{5};
  LevelX* level = nullptr;
  engine::RecordingAudioDevice* audio = nullptr;
  FakeGameServices* gameServices = nullptr;
  FakeAdverts* adverts = nullptr;
};

}  // namespace leveltest
