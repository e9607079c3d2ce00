// The boss fight's own theme: it comes with the boss and gives way to the battle's once the boss
// is gone, unless the level ended meanwhile and its tune plays alone.

#include <gtest/gtest.h>

#include "boss_test_support.h"
#include "game/feedback/theme_music.h"

namespace {

using bosstest::BossTest;

TEST_F(BossTest, TheBossThemeLastsFromTheBosssArrivalUntilItIsGone) {
  struct Case {
    bool levelEndsFirst;
    const char* after;  // the theme once the boss is removed
  };
  for (const Case c : {Case{false, "BattleTheme"}, Case{true, ""}}) {
    FreshStatics();  // which forgets the live ThemeMusic: a new one comes for each case
    engine.Find("SoundManager")->AddComponent<ThemeMusic>();
    BossFrame& boss = SpawnBoss(0);
    ASSERT_FALSE(audio->music.empty());
    EXPECT_EQ(audio->music.back().theme, "BossTheme");
    boss.currentHealth = 0;
    boss.CheckHealth();
    if (c.levelEndsFirst) ThemeMusic::Play({});
    Seconds(4);
    EXPECT_EQ(audio->music.back().theme, c.after) << (c.levelEndsFirst ? "the level ended first" : "boss gone");
  }
}

}  // namespace
