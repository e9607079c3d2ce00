// The executable, end to end: scripted presses on a fresh data folder buy the first blue
// upgrade, log the clicks and the refusal, and the purchase is in the save file.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A file that can't be opened reads as an empty string, so a save or event log that was never
// written fails the searches below.
std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(MenuWalk, ScriptedPressesBuyTheFirstBlueUpgradeAndItIsSaved) {
  // mkdtemp replaces the six X characters in place, so the path has to be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "bs-walk-XXXXXX").string();
  const std::string dir = mkdtemp(pattern.data());
  const std::string data = dir + "/d", events = dir + "/events.jsonl";
  // The redirect of stderr at the end lets the pipe catch the message about the unknown button
  // whichever stream it goes to.
  const std::string cmd = "'" BS_GAME_BINARY "' --headless --data-dir '" + data + "' --events '" + events +
                          "' --press UpgradesButton@60 --press UpButtonBlue@120 --press UpButtonBlue@150"
                          " --press NoSuchButton@160 --frames 240 2>&1";
  std::string output;
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) output += buf;
  ASSERT_EQ(pclose(p), 0) << output;

  const std::string save = Read(data + "/BubbleSiegeSave.save");
  // The press at frame 120 spends the whole purse and reaches level 2; the one at 150 finds 0
  // coins and is refused.
  EXPECT_NE(save.find("<bluePrUpTimes>2</bluePrUpTimes>"), std::string::npos) << save;
  EXPECT_NE(save.find("<playerBubbleCoin>0</playerBubbleCoin>"), std::string::npos) << save;
  const std::string log = Read(events);
  // A press asked for at frame 120 is logged at 121, and 121 / 60 is 2.016667 seconds.
  EXPECT_NE(log.find("{\"frame\":121,\"time\":2.016667,\"event\":\"button\",\"name\":\"UpButtonBlue\"}"), std::string::npos)
      << log;
  EXPECT_NE(log.find("\"event\":\"denied\",\"message\":\"You dont have enough Bubble coin.\""), std::string::npos)
      << log;
  EXPECT_NE(output.find("no active button named 'NoSuchButton'"), std::string::npos) << output;
  std::filesystem::remove_all(dir);
}

}  // namespace
