#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/engine.h"
#include "platform/leaderboard_file.h"
#include "platform/local_game_services.h"
#include "engine/service_fakes.h"
#include "engine/ui/widgets.h"

namespace {

using platform::LeaderboardFile;
using engine::LeaderboardScore;
using engine::NetworkReachability;

// Gives each test its own folder and deletes it with all its contents at the end, so boards and
// set-aside copies never carry over between tests.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the six X characters in place, so it needs this writable string and not a
    // literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-leaderboard-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Binary mode keeps "\r\n" exactly as given. The stream is a temporary, so the file is flushed and
// closed before the statement ends and can be read by the next one.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

using RowList = std::vector<std::pair<std::string, long long>>;

// Leaves out names and ranks, so one comparison covers the order of rows and their values.
RowList Rows(const std::vector<LeaderboardScore>& scores) {
  RowList out;
  for (const auto& s : scores) out.emplace_back(s.userId, s.value);
  return out;
}

class LeaderboardFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // Must stay below folder, since members are initialised in order of declaration and the path
  // comes from it.
  LeaderboardFile file{folder.path() + "/leaderboard.txt"};
};

// A lower score is not an error: Report still returns true for 3, but the row stays at 5 until 9
// beats it.
TEST_F(LeaderboardFileTest, KeepsEachUsersBestScore) {
  ASSERT_TRUE(file.Report("levels", "ann", "Ann", 5));
  ASSERT_TRUE(file.Report("levels", "ann", "Ann", 3));
  EXPECT_EQ(Rows(file.Top("levels", 10)), (RowList{{"ann", 5}}));
  ASSERT_TRUE(file.Report("levels", "ann", "Ann", 9));
  EXPECT_EQ(Rows(file.Top("levels", 10)), (RowList{{"ann", 9}}));
  // Nothing but the file itself is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(LeaderboardFileTest, TopRowsAreBestFirstAndBoardsStaySeparate) {
  for (auto [user, score] : {std::pair{"ann", 5}, {"bob", 12}, {"cat", 7}, {"dan", 1}, {"eve", 7}})
    ASSERT_TRUE(file.Report("levels", user, user, score));
  // This 100 would lead the "levels" rows if boards were mixed.
  ASSERT_TRUE(file.Report("other", "zed", "Zed", 100));
  const auto top = file.Top("levels", 3);
  EXPECT_EQ(Rows(top), (RowList{{"bob", 12}, {"cat", 7}, {"eve", 7}}));
  EXPECT_EQ(top[0].rank, 1);
  EXPECT_EQ(top[1].rank, 2);
  EXPECT_EQ(top[2].rank, 2);  // a tie shares its rank
  // Names are looked up across boards, as "zed" has a score only on "other". An unknown id is left
  // out rather than returned blank, so three ids give two profiles.
  const auto profiles = file.Profiles({"cat", "nobody", "zed"});
  ASSERT_EQ(profiles.size(), 2u);
  EXPECT_EQ(profiles[0].userName, "cat");
  EXPECT_EQ(profiles[1].userName, "Zed");
}

TEST_F(LeaderboardFileTest, NamesWithTabsOrLineBreaksCannotBreakTheFile) {
  // A tab separates fields and a line break ends a row in the file, so both must become blanks in
  // a stored name. Bob's row after it shows that the file still parses.
  ASSERT_TRUE(file.Report("levels", "ann", "Ann\tthe\nfirst", 4));
  ASSERT_TRUE(file.Report("levels", "bob", "Bob", 2));
  EXPECT_EQ(Rows(file.Top("levels", 3)).size(), 2u);
  EXPECT_EQ(file.Profiles({"ann"}).at(0).userName, "Ann the first");
}

TEST_F(LeaderboardFileTest, EveryDamagedBoardKeepsItsOwnCopy) {
  // The first Report replaces the damaged file with a good board, which the second pass damages
  // again. The second copy must take the next number and leave the first as it was.
  for (const std::string damaged : {"first damage", "second damage"}) {
    WriteText(file.Path(), damaged);
    ASSERT_TRUE(file.Report("levels", "ann", "Ann", 3));
  }
  EXPECT_EQ(ReadText(file.Path() + ".damaged-1"), "first damage");
  EXPECT_EQ(ReadText(file.Path() + ".damaged-2"), "second damage");
}

TEST_F(LeaderboardFileTest, AWriteCutOffByAKillLeavesNoTempFileOnceTheBoardIsRead) {
  ASSERT_TRUE(file.Report("levels", "ann", "Ann", 3));
  // Yields a process id that no longer belongs to a running process once waitpid has reaped the
  // child. The child leaves through _exit so that it doesn't run the test program's exit handlers
  // or flush its buffers a second time.
  const pid_t killed = ::fork();
  if (killed == 0) ::_exit(0);
  ::waitpid(killed, nullptr, 0);
  // The temporary file's name ends in the id of its writer, here the dead child. The read below
  // must return the real row and also clear this file away.
  WriteText(file.Path() + ".tmp-" + std::to_string(killed), "BubbleSiegeLeaderboard 1\nlev");
  EXPECT_EQ(Rows(file.Top("levels", 3)), (RowList{{"ann", 3}}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(LeaderboardFileTest, CrlfEndingsAndBlankLinesReadFine) {
  const std::string cases[] = {
      "BubbleSiegeLeaderboard 1\r\nlevels\tann\t12\tAnn\r\n",
      "BubbleSiegeLeaderboard 1\nlevels\tann\t12\tAnn\n\n",
      "BubbleSiegeLeaderboard 1\r\nlevels\tann\t12\tAnn\r\n\r\n",
  };
  for (const std::string& text : cases) {
    WriteText(file.Path(), text);
    EXPECT_EQ(Rows(file.Top("levels", 3)), (RowList{{"ann", 12}})) << text;
    // Adding a row rewrites the board. Had the text counted as damaged, ann's 12 would be lost and
    // a ".damaged-1" copy would appear.
    ASSERT_TRUE(file.Report("levels", "bob", "Bob", 1));
    EXPECT_EQ(Rows(file.Top("levels", 3)), (RowList{{"ann", 12}, {"bob", 1}})) << text;
    EXPECT_FALSE(std::filesystem::exists(file.Path() + ".damaged-1")) << text;
  }
}

// The parameter is the complete content of the board file, byte for byte.
class DamagedLeaderboard : public ::testing::TestWithParam<std::string> {};

TEST_P(DamagedLeaderboard, ReadsAsAnEmptyBoardAndIsSetAsideOnTheNextReport) {
  TempFolder folder;
  LeaderboardFile file(folder.path() + "/leaderboard.txt");
  WriteText(file.Path(), GetParam());
  EXPECT_TRUE(file.Load().empty());
  EXPECT_TRUE(file.Top("levels", 3).empty());
  ASSERT_TRUE(file.Report("levels", "ann", "Ann", 3));
  EXPECT_EQ(Rows(file.Top("levels", 3)), (RowList{{"ann", 3}}));
  EXPECT_EQ(ReadText(file.Path() + ".damaged-1"), GetParam());
}

// The row cut short lacks only its final line break, which is enough to reject it, since the name
// might be incomplete. The twenty-digit score is above the largest 64-bit value, about 9.2e18. The
// last text has a well-formed row under a header that ends in 9 instead of 1.
INSTANTIATE_TEST_SUITE_P(Files, DamagedLeaderboard,
                         ::testing::Values(std::string("\x01\x02 not a leaderboard"), std::string(),
                                           "BubbleSiegeLeaderboard 1\nlevels\tann\t12\tAnn",     // cut short
                                           "BubbleSiegeLeaderboard 1\nlevels\tann\t1x2\tAnn\n",  // bad score
                                           "BubbleSiegeLeaderboard 1\nlevels\tann\t12\n",        // missing field
                                           "BubbleSiegeLeaderboard 1\nlevels\tann\t99999999999999999999\tAnn\n",
                                           "BubbleSiegeLeaderboard 9\nlevels\tann\t12\tAnn\n"));

class GameServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    network = e.services.Own(std::make_unique<engine::FakeNetwork>());
    e.services.network = network;
  }
  std::unique_ptr<platform::LocalGameServices> Services(const std::string& user) {
    return std::make_unique<platform::LocalGameServices>(e, folder.path(), platform::GameServicesSettings{}, user);
  }
  bool SignIn(platform::LocalGameServices& gs) {
    gs.Initialize();
    gs.Activate();
    bool result = false;
    gs.Authenticate([&](bool ok) { result = ok; });
    return result;
  }

  TempFolder folder;
  engine::Engine e;
  engine::FakeNetwork* network = nullptr;
};

TEST_F(GameServicesTest, SignInNeedsInitialisingTheNetworkAndALoginName) {
  auto gs = Services("pilot");
  // The starting values are the opposite of what is expected, so the checks pass only if the
  // callback really ran and reported failure.
  bool called = false, ok = true;
  gs->Authenticate([&](bool success) {
    called = true;
    ok = success;
  });
  EXPECT_TRUE(called);
  EXPECT_FALSE(ok);
  network->state = NetworkReachability::NotReachable;
  EXPECT_FALSE(SignIn(*gs));
  network->state = NetworkReachability::ReachableViaLocalAreaNetwork;
  EXPECT_TRUE(SignIn(*gs));
  EXPECT_TRUE(gs->IsAuthenticated());
  EXPECT_FALSE(SignIn(*Services("")));
}

TEST_F(GameServicesTest, ScoresOfSeveralUsersMeetInTheFileInTheDataFolder) {
  bool reported = true;
  auto signedOut = Services("ann");
  // Were it stored, this 50 would be ann's best and head the table below, where she must show 4.
  signedOut->ReportScore(50, "levels", [&](bool ok) { reported = ok; });
  EXPECT_FALSE(reported);

  for (auto [user, score] : {std::pair{"ann", 4}, {"bob", 9}, {"cat", 6}, {"ann", 2}}) {
    auto gs = Services(user);
    ASSERT_TRUE(SignIn(*gs));
    gs->ReportScore(score, "levels", [&](bool ok) { reported = ok; });
    EXPECT_TRUE(reported);
  }
  auto gs = Services("ann");
  ASSERT_TRUE(SignIn(*gs));
  std::vector<LeaderboardScore> top;
  std::vector<engine::UserProfile> profiles;
  // The profiles are requested from inside the scores callback, with ids in row order, so
  // profiles[2] belongs to the third row.
  gs->LoadScores("levels", 3, [&](std::vector<LeaderboardScore> s) {
    top = std::move(s);
    std::vector<std::string> ids;
    for (const auto& row : top) ids.push_back(row.userId);
    gs->LoadUsers(ids, [&](std::vector<engine::UserProfile> p) { profiles = std::move(p); });
  });
  EXPECT_EQ(Rows(top), (RowList{{"bob", 9}, {"cat", 6}, {"ann", 4}}));
  ASSERT_EQ(profiles.size(), 3u);
  EXPECT_EQ(profiles[2].userName, "ann");
  EXPECT_TRUE(std::filesystem::exists(folder.path() + "/leaderboard.txt"));
}

TEST_F(GameServicesTest, LeaderboardScreenIsAnOverlayThatCloses) {
  auto gs = Services("ann");
  gs->ShowLeaderboardUI();
  EXPECT_FALSE(gs->IsShowingLeaderboard());  // signed out: nothing to show
  ASSERT_TRUE(SignIn(*gs));
  gs->ReportScore(3, "levels", {});
  gs->ShowLeaderboardUI();
  ASSERT_TRUE(gs->IsShowingLeaderboard());
  const engine::GameObject* row = e.Find("LeaderboardRow");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetComponent<engine::Label>()->text, "1.  ann   3");
  // The close button at the bottom of the panel.
  const engine::Vec2 close{540, 960 - 640};
  e.input.touches = {{0, close, engine::TouchPhase::Began}};
  e.Frame(1.0 / 60);
  // The click comes when the finger lifts, so the press takes two frames.
  e.input.touches = {{0, close, engine::TouchPhase::Ended}};
  e.Frame(1.0 / 60);
  EXPECT_FALSE(gs->IsShowingLeaderboard());
  EXPECT_EQ(e.Find("LeaderboardScreen"), nullptr);
}

}  // namespace
