/*
 * Pins down when the engine calls a behaviour's callbacks and how active state, names and
 * transforms act on objects. Recorder components append "label:Callback" lines to a log vector
 * owned by the test, and most checks compare that log after running a known number of frames. Logs
 * are cleared between steps where only the next frame's lines matter. The later tests need no log
 * and read object state directly through Find and the position getters.
 */
#include <gtest/gtest.h>

#include "engine_test_support.h"

using namespace enginetest;
using engine::Vec2;

namespace {

// Searching backwards from position 0 can match only at the start of the line, so this keeps the
// lines that begin with the prefix. An empty prefix keeps the whole log.
std::vector<std::string> Filter(const std::vector<std::string>& log, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : log)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// The label is copied into the build function but the log is held by pointer, so the log must
// outlive each object spawned from the template.
engine::Template RecorderTemplate(std::vector<std::string>* log, std::string label) {
  return {"rec", [log, label](engine::GameObject& o) { o.AddComponent<Recorder>(log, label); }};
}

// Its sequence suspends at once and logs a line when resumed, which shows where in a frame
// sequences run relative to Update and LateUpdate.
class SequenceMarker : public engine::Behaviour {
 public:
  explicit SequenceMarker(std::vector<std::string>* log) : log_(log) {}
  void Start() override { StartSequence(Run()); }
  engine::Sequence Run() {
    co_await engine::NextFrame();
    log_->push_back("seq:resumed");
  }

 private:
  std::vector<std::string>* log_;
};

}  // namespace

TEST(Lifecycle, CallbacksOfOneFrameComeInTheDocumentedOrder) {
  engine::Engine e;
  std::vector<std::string> log;
  engine::GameObject& a = MakeBody(e, "a", {0, 0});
  a.AddComponent<Recorder>(&log, "a");
  a.AddComponent<SequenceMarker>(&log);
  engine::GameObject& b = MakeBody(e, "b", {0.2f, 0});
  b.AddComponent<Recorder>(&log, "b");
  // Added outside a spawn: Awake at once.
  ASSERT_EQ(log, (std::vector<std::string>{"a:Awake", "b:Awake"}));
  log.clear();

  // 1/60 s owes no 0.02 s physics step yet; the second frame owes one.
  e.Frame(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
  log.clear();
  e.Frame(kFrame);
  // Two frames owe 0.033 s, enough for one step of 0.02 s. Within that step FixedUpdate comes
  // first, then the entries, then the overlaps, so a new contact gives both Enter and Stay. The
  // sequence resumes after every Update and before any LateUpdate.
  EXPECT_EQ(log, (std::vector<std::string>{"a:FixedUpdate", "b:FixedUpdate", "a:Enter(b)", "b:Enter(a)", "a:Stay(b)",
                                           "b:Stay(a)", "a:Update", "b:Update", "seq:resumed", "a:LateUpdate",
                                           "b:LateUpdate"}));
  log.clear();
  // Destroy only marks the object here; OnDestroy arrives as the last line of the following frame.
  e.Destroy(a);
  e.Frame(kFrame);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "a:OnDestroy");
}

TEST(Lifecycle, SpawnInsideACallbackAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
  engine::Engine e;
  std::vector<std::string> log;
  const engine::Template child = RecorderTemplate(&log, "child");
  engine::GameObject& parent = e.CreateObject("parent");
  auto& rec = parent.AddComponent<Recorder>(&log, "parent");
  bool spawned = false;
  rec.onUpdate = [&](Recorder& r) {
    // The hook runs on every update. Without this guard the second frame would spawn another child
    // and mix its lines with those of the first.
    if (spawned) return;
    spawned = true;
    r.Note("spawning");
    r.engine().Spawn(child, {0, 0});
    r.Note("spawned");
  };
  RunFrames(e, 2);
  const auto ordered = Filter(log, "");
  // Gives the index of the first matching line, or the size of the log if there is none.
  auto pos = [&](const std::string& s) { return std::find(ordered.begin(), ordered.end(), s) - ordered.begin(); };
  EXPECT_LT(pos("parent:spawning"), pos("child:Awake"));
  EXPECT_LT(pos("child:Awake"), pos("parent:spawned"));
  // Not updated in the frame it was spawned; started before its first physics step or update.
  const auto childLog = Filter(log, "child:");
  ASSERT_GE(childLog.size(), 3u) << ::testing::PrintToString(log);
  EXPECT_EQ(childLog[0], "child:Awake");
  EXPECT_EQ(childLog[1], "child:Start");
  // Two frames ran and the child was spawned during the first, so only the second updates it.
  EXPECT_EQ(std::count(childLog.begin(), childLog.end(), "child:Update"), 1);
}

namespace {
class NameReader : public engine::Behaviour {
 public:
  std::string seenInAwake, seenInStart;
  void Awake() override { seenInAwake = gameObject().name; }
  void Start() override { seenInStart = gameObject().name; }
};
}  // namespace

TEST(Lifecycle, ASpawnedObjectCanBeRenamedBeforeItsFirstFrame) {
  engine::Engine e;
  const engine::Template t{"bubble", [](engine::GameObject& o) { o.AddComponent<NameReader>(); }};
  engine::GameObject& o = e.Spawn(t, {1, 2});
  // Spawn has already called Awake, while Start waits for the next frame. The rename falls between
  // the two, so each callback sees a different name.
  o.name = "numberFour";
  e.Frame(kFrame);
  auto* r = o.GetComponent<NameReader>();
  EXPECT_EQ(r->seenInAwake, "bubble");
  EXPECT_EQ(r->seenInStart, "numberFour");
  EXPECT_EQ(o.Position(), (engine::Vec3{1, 2, 0}));
}

TEST(Lifecycle, InactiveObjectsGetNoCallbacksUntilActivated) {
  engine::Engine e;
  std::vector<std::string> log;
  const engine::Template t{"panel", [&log](engine::GameObject& o) {
                             // The object is switched off while it is being built, so Spawn
                             // returns without Awake having been called.
                             o.SetActive(false);
                             o.AddComponent<Recorder>(&log, "panel");
                           }};
  engine::GameObject& panel = e.Spawn(t, {0, 0});
  RunFrames(e, 3);
  EXPECT_TRUE(log.empty());
  panel.SetActive(true);
  // Activation calls Awake inside SetActive itself, while Start still waits for the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"panel:Awake"}));
  e.Frame(kFrame);
  EXPECT_EQ(log[1], "panel:Start");
  EXPECT_NE(std::find(log.begin(), log.end(), "panel:Update"), log.end());
}

TEST(Lifecycle, ActiveFlagFollowsTheParentChain) {
  engine::Engine e;
  engine::GameObject& root = e.CreateObject("root");
  engine::GameObject& child = root.AddChild("child");
  root.SetActive(false);
  // The child's own flag stays set when its parent is switched off. Find goes by the whole chain,
  // so it skips the child until the root is active again.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_EQ(e.Find("child"), nullptr);
  root.SetActive(true);
  EXPECT_EQ(e.Find("child"), &child);
}

TEST(Lifecycle, FindReturnsTheOldestActiveObjectOfThatName) {
  engine::Engine e;
  engine::GameObject& first = e.CreateObject("player");
  e.CreateObject("player");
  EXPECT_EQ(e.Find("player"), &first);
  first.SetActive(false);
  EXPECT_NE(e.Find("player"), &first);
}

TEST(Lifecycle, ChildTransformsFollowTheParent) {
  engine::Engine e;
  engine::GameObject& root = e.CreateObject("root");
  engine::GameObject& child = root.AddChild("child");
  child.SetLocalPosition({1, 0, 0});
  root.SetPosition({2, 3, 0});
  // The child's local (1, 0) turned by 90 degrees becomes (0, 1), and adding the root's (2, 3)
  // gives (2, 4).
  root.SetLocalEuler({0, 0, 90});
  const engine::Vec3 p = child.Position();
  EXPECT_NEAR(p.x, 2.0f, 1e-5);
  EXPECT_NEAR(p.y, 4.0f, 1e-5);
  // SetPosition takes world coordinates, so the child's local position has to be worked back
  // through the root's move and turn.
  child.SetPosition({0, 0, 0});
  EXPECT_NEAR(child.Position().x, 0.0f, 1e-5);
  EXPECT_NEAR(child.Position().y, 0.0f, 1e-5);
  // Half a turn about y negates x, so local x 1 lands at 2 - 1 = 1. The local position is set
  // again because the SetPosition above changed it.
  root.SetLocalEuler({0, 180, 0});  // mirrored
  child.SetLocalPosition({1, 0, 0});
  EXPECT_NEAR(child.Position().x, 1.0f, 1e-5);
}
