// A screenshot reaches the disk whole, through a temporary file, and one that cannot be written
// is told (standard error and the event log) while the run ends normally.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game_process.h"

namespace {

using testsupport::GameProcess;
using testsupport::Slurp;

TEST(ScreenshotWrite, AWholePictureOrAToldFailure) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display; tools/test.sh starts Xvfb";
  std::string pattern = (std::filesystem::temp_directory_path() / "bs-shot-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string dir = pattern;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // SDL's D-Bus connection in a window keeps memory D-Bus never frees.
  const std::string sanitizer = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  setenv("ASAN_OPTIONS", (sanitizer + ":detect_leaks=0").c_str(), 1);
  const struct {
    const char* name;
    std::string file;
    bool written;
  } cases[] = {
      {"into a folder", dir + "/shot.png", true},
      {"into a folder that is not there", dir + "/none/shot.png", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameProcess game({"--frames", "5", "--data-dir", dir + "/data", "--events", dir + "/events.jsonl", "--screenshot",
                      c.file},
                     dir + "/out.txt");
    EXPECT_EQ(game.Wait(60), 0) << Slurp(dir + "/out.txt");
    const std::string picture = Slurp(c.file);
    EXPECT_EQ(picture.starts_with("\x89PNG"), c.written);
    const bool told = Slurp(dir + "/events.jsonl").find("\"write_failed\",\"what\":\"screenshot\"") != std::string::npos;
    EXPECT_EQ(told, !c.written) << Slurp(dir + "/out.txt");
    for (const auto& e : std::filesystem::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
  }
  setenv("ASAN_OPTIONS", sanitizer.c_str(), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
