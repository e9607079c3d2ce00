#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/scenes/menu/loading.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/process_statics.h"

namespace {

class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStatics();
    game::RegisterScenes(e);
    e.time.targetFrameRate = 30;
  }
  void TearDown() override { ResetProcessStatics(); }
  engine::Engine e;
};

TEST_F(LoadingTest, SetsTheFrameRateWhenCreatedAndLoadsTheMenuAfterItsFirstFrame) {
  e.LoadScene("Scenes/Loading");
  EXPECT_EQ(e.time.targetFrameRate, 60);
  ASSERT_NE(e.FindComponent<Loading>(), nullptr);
  EXPECT_FALSE(e.SceneLoadPending());  // the load starts before the first frame, not when created
  e.Frame(1.0 / 60);
  EXPECT_EQ(e.ActiveScene(), "Scenes/Main");
  EXPECT_EQ(e.FindComponent<Loading>(), nullptr);
}

TEST_F(LoadingTest, ABackgroundLoadKeepsTheLoadingSceneOnScreenForItsRealTime) {
  e.asyncLoadSeconds = 0.5;
  e.time.timeScale = 0;  // the load runs on real time
  e.LoadScene("Scenes/Loading");
  // Started before the first frame, it is done half a second later, in frame 31.
  for (int i = 0; i < 30; ++i) e.Frame(1.0 / 60);
  EXPECT_EQ(e.ActiveScene(), "Scenes/Loading");
  EXPECT_TRUE(e.SceneLoadPending());
  e.Frame(1.0 / 60);
  EXPECT_EQ(e.ActiveScene(), "Scenes/Main");
  EXPECT_FALSE(e.SceneLoadPending());
}

TEST_F(LoadingTest, AnImmediateLoadCancelsAPendingBackgroundOne) {
  e.asyncLoadSeconds = 0.5;
  e.LoadScene("Scenes/Loading");
  e.Frame(1.0 / 60);
  e.LoadScene("Scenes/HowToPlay");
  for (int i = 0; i < 60; ++i) e.Frame(1.0 / 60);
  EXPECT_EQ(e.ActiveScene(), "Scenes/HowToPlay");
}

}  // namespace
