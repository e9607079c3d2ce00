// The level director's waves, boss slot of the plain slots, gold wave and win.

#include <map>

#include "game/enemies/bubble_drops.h"
#include "game/level/level_x_test_support.h"

namespace leveltest {
namespace {

// Each round waits for a wave, checks its size, colours and positions, then clears it in two steps
// to pin the frame in which the director reacts.
TEST_F(LevelXTest, WavesOf8And8And10AnnouncedWhenTheLastIsFoundEmptyAndSpawnedASecondLater) {
  Start(1);
  const int sizes[3] = {8, 8, 10};
  for (int w = 1; w <= 3; ++w) {
    ASSERT_TRUE(RunUntil([&] { return Events("wave_spawned").size() >= static_cast<std::size_t>(w); }));
    const Event announced = Events("wave_announced").back();
    const Event spawned = Events("wave_spawned").back();
    EXPECT_NE(announced.line.find("\"wave\":" + std::to_string(w)), std::string::npos);
    // Time moves in whole frames, so the one-second delay may end a frame early or late; the extra
    // half frame absorbs rounding.
    EXPECT_NEAR(spawned.time - announced.time, 1.0, 1.5 * kFrame);
    EXPECT_NE(spawned.line.find("\"count\":" + std::to_string(sizes[w - 1])), std::string::npos);

    std::map<std::string, int> perColour;
    for (engine::GameObject* o : Enemies()) ++perColour[o->tag];
    int total = 0;
    for (const auto& [tag, n] : perColour) {
      // At most two bubbles share a colour, so a wave of 8 shows at least four colours and the
      // wave of 10 at least five.
      EXPECT_LE(n, 2) << tag << " in wave " << w;
      total += n;
    }
    EXPECT_EQ(total, sizes[w - 1]);
    for (engine::GameObject* o : Enemies()) {
      EXPECT_GE(o->Position().x, -2.0f);
      EXPECT_LE(o->Position().x, 2.0f);
      EXPECT_FLOAT_EQ(o->Position().y, 7);
    }

    // One enemy left keeps the wave on.
    std::vector<engine::GameObject*> alive = Enemies();
    // Starts at 1 to spare alive[0]. Half a second later the count must still be w - 1, which
    // shows that the wave waits for its last bubble.
    for (std::size_t i = 1; i < alive.size(); ++i) engine.Destroy(*alive[i]);
    Seconds(0.5);
    EXPECT_EQ(Events("wave_cleared").size(), static_cast<std::size_t>(w - 1));
    KillAll();
    ASSERT_TRUE(RunUntil([&] { return Events("wave_cleared").size() == static_cast<std::size_t>(w); }));
    // Wave 3 is followed by the boss slot and not by another wave, so there is no next
    // announcement to compare.
    if (w < 3) {
      EXPECT_EQ(Events("wave_announced").back().frame, Events("wave_cleared").back().frame)
          << "wave " << w + 1 << " is announced in the frame wave " << w << " is found empty";
    }
  }
  // Slot 1 with the dice apart: the win the frame after wave 3 is found empty.
  const std::uint64_t cleared = Events("wave_cleared").back().frame;
  // RunUntil stopped right after the clearing frame, so these lines see the state between the last
  // wave and the win: the boss slot is passed, but nothing is won yet.
  EXPECT_TRUE(level->thirdWaveDestroyed);
  EXPECT_TRUE(level->gameBoss);
  EXPECT_FALSE(level->youWinShowOnetime);
  EXPECT_FALSE(LevelFinishTrueFalse.playerFinishLevel);
  Frames(1);
  EXPECT_TRUE(level->youWinShowOnetime);
  ASSERT_EQ(Events("level_won").size(), 1u);
  EXPECT_EQ(Events("level_won")[0].frame, cleared + 1);
  EXPECT_NE(Events("boss_slot")[0].line.find("\"slot\":1,\"boss\":null"), std::string::npos);
  EXPECT_TRUE(LevelFinishTrueFalse.playerFinishLevel);
  EXPECT_TRUE(LevelFinishTrueFalse.moveMoneyScTextToMiddle);
  EXPECT_TRUE(Active(level->youWinScene));
}

TEST_F(LevelXTest, BannersShowForThreeSeconds) {
  Start(2);
  EXPECT_TRUE(Active(level->firstWaveText));
  // 2.9 s is 174 frames on top of the one Start ran, still short of 180; the next 12 go past it.
  Seconds(2.9);
  EXPECT_TRUE(Active(level->firstWaveText));
  Seconds(0.2);
  EXPECT_FALSE(Active(level->firstWaveText));
}

TEST_F(LevelXTest, AnUnchosenSlotNeverGetsPastTheBossSlot) {
  Start(0);
  ClearWaves(3);
  // Waits far longer than the single frame a win takes in slot 1, so a late win would show up.
  Seconds(5);
  EXPECT_FALSE(level->gameBoss);
  EXPECT_TRUE(Events("boss_slot").empty());
  EXPECT_TRUE(Events("level_won").empty());
  EXPECT_FALSE(LevelFinishTrueFalse.playerFinishLevel);
}

TEST_F(LevelXTest, MatchingDiceAddAGoldWaveOfElevenPlusTheLastFifthOfASecond) {
  Start(2, /*goldWave=*/true);
  ClearWaves(3);
  // The three earlier announcements are still in the log, so the last one has to be the gold one.
  ASSERT_TRUE(RunUntil([&] { return !Events("wave_announced").empty() &&
                                    Events("wave_announced").back().line.find("gold") != std::string::npos; }));
  EXPECT_TRUE(Active(level->goldWaveText));
  ASSERT_TRUE(RunUntil([&] { return Events("wave_spawned").size() == 4; }));
  const std::size_t gold = engine.FindAllWithTag(tags::kGoldEnemy).size();
  // 11, then one more for every frame of the last 0.2 s: about 23 at 60 frames a second.
  EXPECT_GE(gold, 21u);
  EXPECT_LE(gold, 25u);
  EXPECT_EQ(static_cast<std::size_t>(level->goldEnemyInstantiateNumber), gold);
  EXPECT_NE(Events("wave_spawned").back().line.find("\"count\":" + std::to_string(gold)), std::string::npos);
  EXPECT_TRUE(Events("level_won").empty()) << "no win while gold bubbles are left";
  EXPECT_TRUE(Active(level->goldWaveText));
  Seconds(3);
  EXPECT_FALSE(Active(level->goldWaveText));
  KillAll();
  // Five frames at most: the win must follow the last gold bubble almost at once, with no further
  // delay.
  ASSERT_TRUE(RunUntil([&] { return !Events("level_won").empty(); }, 5));
  EXPECT_TRUE(level->goldWaveDestroyed);
}

TEST_F(LevelXTest, TheWinOpensTheAdvertButtonByReadinessPlaysVictoryAndAsksForASave) {
  // Both rounds share one SetUp, so whatever the first win changed and the second round checks is
  // put back by hand.
  for (bool ready : {true, false}) {
    adverts->ready = ready;
    SaveManager::saveAfterAction = false;
    audio->plays.clear();
    Start(1);
    ClearWaves(3);
    Frames(1);
    ASSERT_TRUE(level->youWinShowOnetime);
    // One of the two buttons is shown in each case, never both.
    EXPECT_EQ(Active(level->x2AdButton), ready);
    EXPECT_EQ(Active(level->x2AdButtonGrey), !ready);
    EXPECT_TRUE(PlDestroy::bossDestoyedTurnOffCollider);
    EXPECT_TRUE(SaveManager::saveAfterAction);
    EXPECT_EQ(SoundManager::audioSrc->clip, "VictorySound");
    // The recordings were emptied before Start, so this also shows that the waves played nothing
    // through the device and that the victory sound played just once.
    ASSERT_EQ(audio->plays.size(), 1u);
    EXPECT_EQ(audio->plays[0].clip, "VictorySound");
    // Clears slot 1's passed flag, so that the second round does not begin with a slot already
    // won.
    LevelFinishTrueFalse.level1 = false;
  }
}

// A practice run pays nothing, so its win screen has nothing to double, advert or not.
TEST_F(LevelXTest, APracticeWinOffersNoX2Reward) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "advert ready" : "no advert");
    adverts->ready = ready;
    game::devOptions.boss = 0;
    Start(4);
    ASSERT_TRUE(RunUntil([&] { return !Enemies().empty(); }));  // straight at the boss
    KillAll();
    const bool won = RunUntil([&] { return !Events("level_won").empty(); });
    game::devOptions.boss = -1;
    ASSERT_TRUE(won);
    EXPECT_TRUE(Active(level->youWinScene));
    EXPECT_FALSE(Active(level->x2AdButton));
    EXPECT_FALSE(Active(level->x2AdButtonGrey));
  }
}

TEST_F(LevelXTest, SoundOffMutesTheSourceEveryFrameAndSkipsTheVictory) {
  // Has to come after SetUp, which resets the statics, and before Start, so that the level begins
  // with sound off.
  PlayerStats.phoneSoundOnOff = false;
  Start(1);
  // Raised by hand after the level has started: a source muted only once at the start would stay
  // at 1.
  SoundManager::audioSrc->volume = 1;
  Frames(1);
  EXPECT_FLOAT_EQ(SoundManager::audioSrc->volume, 0);
  ClearWaves(3);
  Frames(1);
  ASSERT_TRUE(level->youWinShowOnetime);
  EXPECT_TRUE(audio->plays.empty());
}

TEST_F(LevelXTest, WhatTheLastBubblesLeftBehindDoesNotHoldTheWave) {
  Start(1);
  ASSERT_TRUE(RunUntil([&] { return !Events("wave_spawned").empty(); }));
  KillAll();
  // The drops appear before any frame has run since KillAll, so the director's next look finds
  // them and no enemies.
  for (const engine::Template& drop : {bubble_drops::HealPlusSign(), bubble_drops::CancelShockWave(),
                                       bubble_drops::GreenSmoke(), bubble_drops::BlackHole()})
    engine.Spawn(drop, {0, 0});
  // The braced list compiles only while the three fans return the same type.
  for (const auto& fan : {bubble_drops::LightningFan(), bubble_drops::GlueFan(), bubble_drops::PinkFan()})
    for (const engine::Template& member : fan) engine.Spawn(member, {0, 5});
  Frames(2);
  EXPECT_EQ(Events("wave_cleared").size(), 1u);
}

}  // namespace
}  // namespace leveltest
