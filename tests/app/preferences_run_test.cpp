// The colour symbols and reduced flashing through the game itself: switched on in one run, still
// on in the next; a damaged preferences file starts them off without a fuss; and with both on
// battles play exactly as with both off, event for event.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "run_command.h"

namespace {

class PreferencesRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-prefs-run-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // A headless run on `data`; its event log.
  std::string Run(const std::string& data, const std::string& args) const {
    const std::string events = dir + "/run.jsonl";
    const testsupport::CommandResult r = testsupport::RunCommand("'" BS_GAME_BINARY "' --headless --data-dir '" + data +
                                                                 "' --events '" + events + "' " + args);
    EXPECT_EQ(r.status, 0) << args << "\n" << r.output;
    std::ifstream in(events);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static bool Has(const std::string& log, const std::string& piece) { return log.find(piece) != std::string::npos; }
  std::string dir;
};

constexpr const char* kOpenSettings = "--frames 240 --press SettingsButton@120 ";

TEST_F(PreferencesRun, SwitchedOnInOneRunTheyAreOnInTheNext) {
  const std::string data = dir + "/d";
  const std::string first = Run(data, std::string(kOpenSettings) + "--press colourAidOff@170 --press reducedFlashOff@190");
  EXPECT_TRUE(Has(first, R"("event":"setting","name":"colourAidOnOff","on":true)")) << first;
  EXPECT_TRUE(Has(first, R"("event":"setting","name":"reducedFlashOnOff","on":true)")) << first;
  // The next run shows both on: their on looks are the ones there to press.
  const std::string next = Run(data, std::string(kOpenSettings) + "--press colourAidOn@170 --press reducedFlashOn@190");
  EXPECT_TRUE(Has(next, R"("event":"setting","name":"colourAidOnOff","on":false)")) << next;
  EXPECT_TRUE(Has(next, R"("event":"setting","name":"reducedFlashOnOff","on":false)")) << next;
}

TEST_F(PreferencesRun, ADamagedFileStartsThemOff) {
  const std::string data = dir + "/d";
  std::filesystem::create_directories(data);
  std::ofstream(data + "/BubbleSiegePreferences.xml") << "<Preferences><colourAidOnOff>tr";
  const std::string log = Run(data, std::string(kOpenSettings) + "--press colourAidOff@170");
  EXPECT_TRUE(Has(log, R"("event":"setting","name":"colourAidOnOff","on":true)")) << log;
}

TEST_F(PreferencesRun, BattlesPlayTheSameWithThemOnAsOff) {
  for (const std::string battle : {"--boss 4 --autoplay --seed 3 --frames 1500 --ads none",
                                   "--level 3 --autoplay --seed 1 --frames 1500 --ads none"}) {
    const std::string off = Run(dir + "/off", battle);
    std::filesystem::create_directories(dir + "/on");
    std::ofstream(dir + "/on/BubbleSiegePreferences.xml")
        << "<Preferences><colourAidOnOff>true</colourAidOnOff><reducedFlashOnOff>true</reducedFlashOnOff></Preferences>";
    const std::string on = Run(dir + "/on", battle);
    EXPECT_GT(off.size(), 10000u) << battle;
    EXPECT_EQ(on, off) << battle;
    std::filesystem::remove_all(dir + "/off");
    std::filesystem::remove_all(dir + "/on");
  }
}

}  // namespace
