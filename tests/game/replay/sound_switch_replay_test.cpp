// The sound changes nothing of the game: one recorded battle, replayed with the real mixer
// playing (music, pitch-varied pops and shots, on SDL's disk audio driver) and replayed with the
// sound switched off in its saved settings, writes the same event log byte for byte.

#if BS_HAVE_SDL

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/replay.h"
#include "game/replay/replay_library.h"
#include "game/state/save_data_xml.h"
#include "run_command.h"

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(SoundSwitchReplay, ABattleLogsTheSameEventsWithTheSoundOnOrOff) {
  std::string pattern = (std::filesystem::temp_directory_path() / "bs-sound-replay-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string dir = pattern;
  const std::string game = "env -u DISPLAY '" BS_GAME_BINARY "' ";
  // Sound on, as a new game starts.
  testsupport::CommandResult r = testsupport::RunCommand(
      game + "--headless --level 2 --seed 11 --autoplay --ads none --frames 480 --data-dir '" + dir + "/data'");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto replays = game::ListReplays(dir + "/data");
  ASSERT_EQ(replays.size(), 1u);
  engine::Replay replay;
  std::string why;
  ASSERT_TRUE(engine::DecodeReplay(Slurp(replays[0].path), replay, why)) << why;

  // The same battle with the sound switched off in the record it starts from.
  bool switched = false;
  for (auto& [name, value] : replay.startState) {
    std::optional<SaveData> record = SaveDataFromXml(value);
    if (!record) continue;
    ASSERT_TRUE(record->phoneSoundOnOff);
    record->phoneSoundOnOff = false;
    value = SaveDataToXml(*record);
    switched = true;
  }
  ASSERT_TRUE(switched) << "the replay carries the saved settings";
  const std::string silent = dir + "/silent.bsreplay";
  std::ofstream(silent, std::ios::binary) << engine::EncodeReplay(replay);

  // Sound on through the real mixer: a window on SDL's dummy video driver, the mix on disk.
  r = testsupport::RunCommand("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + dir + "/mix.raw' " +
                              game + "--replay '" + replays[0].path + "' --data-dir '" + dir + "/on' --events '" + dir +
                              "/on.jsonl'");
  ASSERT_EQ(r.status, 0) << r.output;
  r = testsupport::RunCommand(game + "--headless --replay '" + silent + "' --data-dir '" + dir + "/off' --events '" +
                              dir + "/off.jsonl'");
  ASSERT_EQ(r.status, 0) << r.output;

  const std::string on = Slurp(dir + "/on.jsonl"), off = Slurp(dir + "/off.jsonl");
  EXPECT_NE(on.find("\"bubble_split\""), std::string::npos) << "the battle had pops to vary";
  EXPECT_GT(std::filesystem::file_size(dir + "/mix.raw"), 44100u * 4 * 5) << "the mixer played the battle";
  EXPECT_TRUE(on == off) << "the event log differs with the sound off";
  std::filesystem::remove_all(dir);
}

}  // namespace

#endif
