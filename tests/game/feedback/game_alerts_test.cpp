// The alert banner's timing and the tips label.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/engine.h"
#include "engine/ui/widgets.h"
#include "game/feedback/game_alert_text.h"
#include "game/feedback/game_alerts.h"
#include "game/feedback/game_tips.h"
#include "game/state/process_statics.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class GameAlertsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStatics();
    engine::GameObject& banner = engine.CreateObject("GameAlerts");
    alerts = &banner.AddComponent<GameAlerts>();
    start = &banner.AddChild("alertStart");
    end = &banner.AddChild("alertEnd");
    middle = &banner.AddChild("GameAlertText");
    label = &middle->AddComponent<engine::Label>();
    middle->AddComponent<GameAlertText>();
    start->SetActive(false);
    end->SetActive(false);
    middle->SetLocalEuler({0, 90, 0});
    alerts->alertStart = start->GetHandle();
    alerts->alertEnd = end->GetHandle();
    alerts->middleText = middle->GetHandle();
    engine.Frame(kFrame);
  }
  void TearDown() override { ResetProcessStatics(); }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) engine.Frame(kFrame);
  }
  bool Readable() const { return middle->localEuler().y == 0; }

  engine::Engine engine;
  GameAlerts* alerts = nullptr;
  engine::GameObject *start = nullptr, *end = nullptr, *middle = nullptr;
  engine::Label* label = nullptr;
};

TEST_F(GameAlertsTest, AMessageIsReadableFor2_1SecondsBetweenTheFlourishes) {
  GameAlerts::instance->MainAlertBody("Collected.");
  EXPECT_EQ(label->text, "Collected.");
  EXPECT_TRUE(Readable());
  EXPECT_TRUE(start->activeSelf());
  Seconds(2.05);
  EXPECT_TRUE(Readable());
  EXPECT_FALSE(end->activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(Readable());
  EXPECT_FALSE(start->activeSelf());
  EXPECT_TRUE(end->activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(end->activeSelf()) << "gone 2.2 s after the call";
  EXPECT_TRUE(middle->activeSelf()) << "the text object is never deactivated";
}

TEST_F(GameAlertsTest, ANewMessageReplacesTheTextAndRestartsTheTiming) {
  alerts->MainAlertBody("Upgraded.");
  Seconds(1);
  alerts->MainAlertBody("You dont have enough Bubble coin.");
  EXPECT_EQ(label->text, "You dont have enough Bubble coin.");
  Seconds(2.05);
  EXPECT_TRUE(Readable()) << "2.1 s from the second call, not the first";
  Seconds(0.1);
  EXPECT_FALSE(Readable());
}

TEST_F(GameAlertsTest, AMessageDuringTheClosingFlourishStartsAFreshOpening) {
  alerts->MainAlertBody("Upgraded.");
  Seconds(2.15);
  ASSERT_TRUE(end->activeSelf());
  alerts->MainAlertBody("Collected.");
  EXPECT_FALSE(end->activeSelf());
  EXPECT_TRUE(start->activeSelf());
  EXPECT_TRUE(Readable());
}

TEST_F(GameAlertsTest, TheBannerWaitsWhileTimeIsFrozen) {
  alerts->MainAlertBody("Upgraded.");
  engine.time.timeScale = 0;
  Seconds(5);
  EXPECT_TRUE(Readable());
  engine.time.timeScale = 1;
  Seconds(2.2);
  EXPECT_FALSE(Readable());
}

TEST(GameTipsTest, ShowsOneOfTheSixTipsAndDrawsAgainEvery8Seconds) {
  ResetProcessStatics();
  engine::Engine engine(3);
  engine::GameObject& o = engine.CreateObject("GameTips");
  engine::Label& label = o.AddComponent<engine::Label>();
  o.AddComponent<GameTips>();
  const std::set<std::string_view> all(GameTips::kTips.begin(), GameTips::kTips.end());
  std::string shown;
  int changes = 0;
  for (int frame = 0; frame < 80 * 60 + 30; ++frame) {
    engine.Frame(kFrame);
    ASSERT_TRUE(all.count(label.text)) << label.text;
    if (frame > 0 && label.text != shown) {
      ++changes;
      // Only ever on an 8-second mark (drawn after the frame's updates, shown by the next).
      const double t = engine.time.time;
      EXPECT_NEAR(t - 8 * std::round(t / 8), 0, 3 * kFrame) << "changed at " << t;
    }
    shown = label.text;
  }
  // Ten draws in 80 s; the same tip may come twice in a row.
  EXPECT_GE(changes, 5);
  EXPECT_LE(changes, 10);
  ResetProcessStatics();
}

}  // namespace
