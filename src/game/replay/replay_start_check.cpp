#include "game/replay/replay_start_check.h"

#include <cmath>

#include "engine/input_state.h"
#include "engine/replay.h"
#include "engine/time_state.h"
#include "game/bosses/boss_table.h"
#include "game/state/save_value_text.h"

namespace game {

namespace {
// Longer than any run of the game could last (about 30 years), far from where doubles lose
// the frame's worth of precision the clocks need.
constexpr double kMaxClockSeconds = 1e9;
// The game only ever runs at full speed or stands still (pause, a death); replays speed up by
// playing more frames, not by scaling time.
constexpr float kMaxTimeScale = 1.0f;
// A frame's time, as the window's loop clamps it.
constexpr float kMaxFrameSeconds = 1.0f;

struct IntRange {
  std::string_view name;
  int min, max;
};
}  // namespace

bool CheckReplayClocks(const engine::Replay& replay, std::string& why) {
  const engine::InputState screen;
  const engine::TimeState game;
  const engine::TimeState& t = replay.clock.time;
  const auto clock = [](double s) { return s >= 0 && s <= kMaxClockSeconds; };
  const auto frame = [](float s) { return s >= 0 && s <= kMaxFrameSeconds; };
  const struct {
    bool good;
    const char* what;
  } checks[] = {
      {replay.screenWidth == screen.screenWidth && replay.screenHeight == screen.screenHeight,
       "a screen size the game never has"},
      {t.timeScale >= 0 && t.timeScale <= kMaxTimeScale, "a time scale the game never has"},
      {clock(t.time) && clock(t.unscaledTime), "a game time the game never has"},
      {frame(t.deltaTime) && frame(t.unscaledDeltaTime), "a frame time the game never has"},
      // Another step, or a huge backlog of physics time, would stall the first frame.
      {t.fixedDeltaTime == game.fixedDeltaTime, "a physics step the game never has"},
      {replay.clock.physicsAccumulator >= 0 && replay.clock.physicsAccumulator <= kMaxFrameSeconds,
       "a physics time the game never has"},
  };
  for (const auto& c : checks)
    if (!c.good) {
      why = std::string("it starts from ") + c.what;
      return false;
    }
  return true;
}

bool CheckStartValues(const std::vector<StartValueRead>& values, std::string& why) {
  const int bosses = static_cast<int>(GameBossTable().size());
  const IntRange ranges[] = {{"levelNumber", 0, 8}, {"boss", -1, bosses - 1}};
  for (const auto& [name, value] : values) {
    bool good = true;
    if (const int* i = std::get_if<int>(&value)) {
      good = *i >= -kSaveIntLimit && *i <= kSaveIntLimit;
      for (const IntRange& r : ranges)
        if (r.name == name) good = *i >= r.min && *i <= r.max;
    } else if (const float* f = std::get_if<float>(&value)) {
      good = std::isfinite(*f);
    }
    if (!good) {
      why = "its starting value '" + std::string(name) + "' is outside what the game can have";
      return false;
    }
  }
  return true;
}

}  // namespace game
