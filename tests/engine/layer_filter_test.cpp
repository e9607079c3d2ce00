// The layer filter: two objects meet only when a behaviour on one of them lists the other's tag,
// and then both sides hear of it, as they did before there was a filter.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_test_support.h"

using namespace enginetest;
using engine::Vec2;

namespace {

// Notes every contact it hears of and lists the tags it was given.
class TagReader : public engine::Behaviour {
 public:
  TagReader(std::vector<std::string>* log, std::vector<std::string> reads) : log_(log), reads_(std::move(reads)) {}
  void OnTriggerEnter(engine::Collider& other) override {
    log_->push_back(gameObject().name + ":Enter(" + other.gameObject().name + ")");
  }
  void ListTriggerTags(engine::TriggerTags& out) const override {
    for (const std::string& t : reads_) out.Add(t);
  }

 private:
  std::vector<std::string>* log_;
  std::vector<std::string> reads_;
};

struct LayerFilterTest : ::testing::Test {
  engine::Engine e;
  std::vector<std::string> log;
  engine::GameObject& Body(const std::string& name, const std::string& tag, std::vector<std::string> reads,
                           Vec2 at) {
    engine::GameObject& o = MakeBody(e, name, at);
    o.tag = tag;
    o.AddComponent<TagReader>(&log, std::move(reads));
    return o;
  }
  bool Heard(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) e.Frame(0.02);
  }
};

TEST_F(LayerFilterTest, APairMeetsWhenEitherSideReadsTheOthersTag) {
  struct Case {
    const char* what;
    std::vector<std::string> aReads, bReads;
    bool meet;
  };
  const std::vector<Case> cases{
      {"a reads b", {"shot"}, {}, true},
      {"b reads a", {}, {"bubble"}, true},
      {"both read each other", {"shot"}, {"bubble"}, true},
      {"each reads only its own kind", {"bubble"}, {"shot"}, false},
      {"nobody reads", {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    engine::GameObject& a = Body("a", "bubble", c.aReads, {0, 0});
    engine::GameObject& b = Body("b", "shot", c.bReads, {0.5f, 0});
    Steps(2);
    EXPECT_EQ(Heard("a:Enter(b)"), c.meet);
    EXPECT_EQ(Heard("b:Enter(a)"), c.meet) << "the side that does not read still hears of the contact";
    if (!c.meet) {
      EXPECT_EQ(e.physics().PairsTested(), 0u) << "a pair nobody reads is never tested";
    }
    e.Destroy(a);
    e.Destroy(b);
    Steps(1);
  }
}

TEST_F(LayerFilterTest, WithTheFilterOffEveryOverlapIsAContact) {
  e.physics().SetLayerFilter(false);
  Body("a", "bubble", {}, {0, 0});
  Body("b", "bubble", {}, {0.5f, 0});
  Steps(2);
  EXPECT_TRUE(Heard("a:Enter(b)"));
  EXPECT_TRUE(Heard("b:Enter(a)"));
}

TEST_F(LayerFilterTest, ATagChangedInPlayIsReadFromTheNextStep) {
  Body("ship", "Player", {"neon"}, {0, 0});
  engine::GameObject& shot = Body("piece", "shot", {}, {0.5f, 0});
  Steps(2);
  ASSERT_TRUE(log.empty());
  // A boss piece turns lethal by taking a new tag while it already overlaps the ship.
  shot.tag = "neon";
  Steps(1);
  EXPECT_TRUE(Heard("ship:Enter(piece)"));
}

TEST_F(LayerFilterTest, ABehaviourAddedLaterWidensWhatTheObjectMeets) {
  engine::GameObject& a = Body("a", "bubble", {}, {0, 0});
  Body("b", "shot", {}, {0.5f, 0});
  Steps(2);
  ASSERT_TRUE(log.empty());
  a.AddComponent<TagReader>(&log, std::vector<std::string>{"shot"});
  Steps(1);
  EXPECT_TRUE(Heard("a:Enter(b)"));
  EXPECT_TRUE(Heard("b:Enter(a)"));
}

TEST_F(LayerFilterTest, MoreTagsThanLayersStillMeetWhatTheyRead) {
  // Past the 64th tag the layers are shared, which lets more pairs through but loses none.
  std::vector<std::string> many;
  for (int i = 0; i < 80; ++i) many.push_back("tag" + std::to_string(i));
  Body("reader", "reader", many, {0, 0});
  for (int i = 0; i < 80; i += 7) Body("o" + std::to_string(i), many[static_cast<std::size_t>(i)], {}, {0.2f, 0});
  Steps(2);
  for (int i = 0; i < 80; i += 7) EXPECT_TRUE(Heard("reader:Enter(o" + std::to_string(i) + ")")) << i;
}

}  // namespace
