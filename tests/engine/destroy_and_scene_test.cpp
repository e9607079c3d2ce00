#include <gtest/gtest.h>

#include "engine_test_support.h"

using namespace enginetest;

namespace {
class Looper : public engine::Behaviour {
 public:
  int ticks = 0;
  void Start() override { StartSequence(Loop()); }
  engine::Sequence Loop() {
    while (true) {
      // Each wait hands control back to the engine; without it this endless loop would never
      // return.
      co_await engine::Wait(0.1);
      ++ticks;
    }
  }
};
}  // namespace

// The root destroys itself in its own Update, and the child must go with it although nobody asks
// for the child's destruction.
TEST(Destroy, HappensAtTheEndOfTheFrameAndTakesTheChildren) {
  engine::Engine e;
  std::vector<std::string> log;
  engine::GameObject& root = e.CreateObject("root");
  engine::GameObject& child = root.AddChild("child");
  child.AddComponent<Recorder>(&log, "child");
  // Handles are taken up front because they can still be tested once the objects are gone.
  auto rootHandle = root.GetHandle();
  auto childHandle = child.GetHandle();
  auto& rec = root.AddComponent<Recorder>(&log, "root");
  rec.onUpdate = [&](Recorder& r) {
    r.engine().Destroy(r.gameObject());
    // Still there for the rest of the frame.
    EXPECT_TRUE(r.engine().Find("root"));
  };
  e.Frame(kFrame);
  EXPECT_FALSE(rootHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(e.Find("child"), nullptr);
  EXPECT_NE(std::find(log.begin(), log.end(), "child:OnDestroy"), log.end());
}

// The exact log shows that a component added beside the self-destroying one is still woken and
// told of its end, but gets neither Start nor Update.
TEST(Destroy, AnObjectDestroyedBeforeItsFirstFrameNeverStarts) {
  engine::Engine e;
  std::vector<std::string> log;
  struct SelfDestroyingDuplicate : engine::Behaviour {
    void Awake() override { engine().Destroy(gameObject()); }
  };
  engine::GameObject& o = e.CreateObject("duplicate");
  o.AddComponent<SelfDestroyingDuplicate>();
  o.AddComponent<Recorder>(&log, "dup");
  e.Frame(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"dup:Awake", "dup:OnDestroy"}));
}

// What OnDestroy destroys goes in the same frame, frame after frame (the engine reuses its
// destroy lists between frames).
TEST(Destroy, WhatOnDestroyDestroysGoesInTheSameFrameEveryFrame) {
  struct TakesPartner : engine::Behaviour {
    engine::Handle<engine::GameObject> partner;
    void OnDestroy() override {
      // The partner may already be gone, so it is looked up through the handle before being
      // destroyed.
      if (engine::GameObject* p = partner.Get()) engine().Destroy(*p);
    }
  };
  engine::Engine e;
  for (int frame = 0; frame < 3; ++frame) {
    engine::GameObject& first = e.CreateObject("first");
    engine::GameObject& second = e.CreateObject("second");
    engine::GameObject& bystander = e.CreateObject("bystander");
    first.AddComponent<TakesPartner>().partner = second.GetHandle();
    const auto firstHandle = first.GetHandle(), secondHandle = second.GetHandle();
    // This frame lets the new objects live through a normal update before one is destroyed.
    e.Frame(kFrame);
    e.Destroy(first);
    e.Frame(kFrame);
    EXPECT_FALSE(firstHandle) << "frame " << frame;
    EXPECT_FALSE(secondHandle) << "frame " << frame;
    // The bystander was never handed to Destroy at this point; it would be missing if an entry
    // left from an earlier round hit the wrong object.
    ASSERT_TRUE(bystander.GetHandle()) << "frame " << frame;
    e.Destroy(bystander);
    e.Frame(kFrame);
  }
  EXPECT_EQ(e.ObjectCount(), 0u);
}

// The delay of 0.5 s is 30 frames: 29 leave the object alive, the 100 paused ones add nothing, and
// one more reaches the limit.
TEST(Destroy, AfterADelayInScaledTime) {
  engine::Engine e;
  engine::GameObject& o = e.CreateObject("shot");
  auto h = o.GetHandle();
  e.Destroy(o, 0.5);
  RunFrames(e, 29);  // 0.483 s
  EXPECT_TRUE(h);
  e.time.timeScale = 0;
  RunFrames(e, 100);
  EXPECT_TRUE(h) << "a paused game must not run out delayed destroys";
  e.time.timeScale = 1;
  RunFrames(e, 1);  // 0.5 s
  EXPECT_FALSE(h);
}

TEST(Destroy, EndsTheObjectsSequences) {
  engine::Engine e;
  engine::GameObject& o = e.CreateObject("looper");
  auto& l = o.AddComponent<Looper>();
  // 13 frames are about 0.217 s, past the second tick at 0.2 s and well before the third at 0.3 s,
  // so rounding cannot change the count.
  RunFrames(e, 13);
  EXPECT_EQ(l.ticks, 2);
  const std::size_t before = e.sequences().Count();
  e.Destroy(o);
  e.Frame(kFrame);
  // Compared with the earlier count rather than with zero, so only the looper's own sequence has
  // to be accounted for.
  EXPECT_EQ(e.sequences().Count(), before - 1);
}

// Outside a frame a load takes effect at once, as the check right after loading A shows; from an
// Update the old scene stays whole until the frame ends.
TEST(Scenes, ALoadRequestedInAFrameTakesEffectAfterItAndSurvivorsStay) {
  engine::Engine e;
  std::vector<std::string> built;
  e.scenes().Register("Scenes/A", [&](engine::Engine& en) {
    built.push_back("A");
    en.CreateObject("a-thing");
    engine::GameObject& keeper = en.CreateObject("keeper");
    keeper.dontDestroyOnLoad = true;
    keeper.AddComponent<Looper>();
  });
  e.scenes().Register("Scenes/B", [&](engine::Engine& en) {
    built.push_back("B");
    en.CreateObject("b-thing");
  });
  e.LoadScene("Scenes/A");
  ASSERT_EQ(e.ActiveScene(), "Scenes/A");
  std::vector<std::string> log;
  engine::GameObject& trigger = e.CreateObject("trigger");
  auto& rec = trigger.AddComponent<Recorder>(&log, "t");
  rec.onUpdate = [&](Recorder& r) {
    r.engine().LoadScene("Scenes/B");
    EXPECT_EQ(r.engine().ActiveScene(), "Scenes/A");
    EXPECT_TRUE(r.engine().Find("a-thing"));
  };
  e.Frame(kFrame);
  EXPECT_EQ(e.ActiveScene(), "Scenes/B");
  EXPECT_EQ(e.Find("a-thing"), nullptr);
  // The trigger was made after A was built, not by its builder, and still goes: what spares an
  // object is dontDestroyOnLoad, set on the keeper alone.
  EXPECT_EQ(e.Find("trigger"), nullptr);
  EXPECT_TRUE(e.Find("b-thing"));
  engine::GameObject* keeper = e.Find("keeper");
  ASSERT_TRUE(keeper);
  auto* looper = keeper->GetComponent<Looper>();
  const int ticks = looper->ticks;
  // 12 frames are about 0.2 s, room for at least one more tick of 0.1 s.
  RunFrames(e, 12);
  EXPECT_GT(looper->ticks, ticks) << "a survivor's sequences keep running";
  // Each builder ran exactly once, so the request made during Update did not build B twice.
  EXPECT_EQ(built, (std::vector<std::string>{"A", "B"}));
}

// A load of a name that was never registered must leave both the active scene's name and its
// objects as they were.
TEST(Scenes, AnUnknownSceneIsRefusedAndTheCurrentOneStays) {
  engine::Engine e;
  e.scenes().Register("Scenes/A", [](engine::Engine& en) { en.CreateObject("a"); });
  e.LoadScene("Scenes/A");
  e.LoadScene("Scenes/Nowhere");
  EXPECT_EQ(e.ActiveScene(), "Scenes/A");
  EXPECT_TRUE(e.Find("a"));
}

TEST(Tags, AnyWithTagSeesLiveActiveObjectsOnly) {
  engine::Engine e;
  engine::GameObject& o = e.CreateObject("bubble");
  o.tag = "greenEnemy";
  EXPECT_TRUE(e.AnyWithTag("greenEnemy"));
  EXPECT_FALSE(e.AnyWithTag("redEnemy"));
  // Destroy only marks the object here, so the tag is still found until the next frame has run.
  e.Destroy(o);
  EXPECT_TRUE(e.AnyWithTag("greenEnemy")) << "still there until the frame ends";
  e.Frame(kFrame);
  EXPECT_FALSE(e.AnyWithTag("greenEnemy"));
}

// The handle helpers outlive their object: a search that found nothing or an object already gone
// gives an empty handle, and showing or hiding through it does nothing.
TEST(Destroy, HandleHelpersAreHarmlessOnceTheObjectIsGone) {
  engine::Engine e;
  engine::GameObject& o = e.CreateObject("part");
  const engine::Handle<engine::GameObject> found = engine::GameObject::HandleOf(e.Find("part"));
  EXPECT_FALSE(engine::GameObject::HandleOf(e.Find("missing")));
  engine::SetActive(found, false);
  EXPECT_FALSE(o.activeSelf());
  engine::SetActive(found, true);
  EXPECT_TRUE(o.activeSelf());
  e.Destroy(o);
  e.Frame(kFrame);
  ASSERT_FALSE(found);
  engine::SetActive(found, true);
}
