#pragma once
// A recorded battle: where it started (scene, clocks, random state, the game's starting values)
// and, frame by frame, everything that entered the engine from outside: the frame time, the
// input, and the answers of the device services. Encoded in our own versioned, zlib-compressed
// format and read back with full checks.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace engine {

struct ReplayTouch {
  int fingerId = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

struct ReplayFrame {
  double dt = 0;  // real seconds handed to Engine::Frame
  std::vector<ReplayTouch> touches;
  float horizontal = 0, vertical = 0;
  float scrollWheel = 0;
  std::uint32_t keys = 0, keysDown = 0;  // bit k: Key(k)
  bool suspended = false;  // a platform screen (an advert) covered the game
};

// One call of an advertising listener, and where the service made it.
struct ReplayAdCall {
  enum class Context : std::uint8_t { Tick, Show, Other };
  enum class Kind : std::uint8_t { Ready, Started, Error, Finished };
  std::uint64_t frame = 0;  // engine frame count while it happened
  Context context = Context::Tick;
  Kind kind = Kind::Ready;
  std::string text;  // the placement, or the error message
  ShowResult result = ShowResult::Failed;
};

// The most frames a replay holds: two hours at 60 frames a second. A longer battle stops being
// recorded there (its replay says it is cut), and a file claiming more is refused unread.
inline constexpr std::uint32_t kMaxReplayFrames = 2 * 60 * 60 * 60;

struct Replay {
  // 2 put a summary ahead of the compressed contents; 1 is still read.
  static constexpr std::uint32_t kFormatVersion = 2;

  std::string gameVersion;
  std::uint64_t seed = 0;
  std::string scene;  // the battle scene, built once the starting state is in place
  int screenWidth = 1080, screenHeight = 1920;
  Engine::ClockState clock;
  Random::State random{};
  // The game's own starting values, by name (the game decides what they are).
  std::vector<std::pair<std::string, std::string>> startState;

  // What the replays list shows.
  std::string title;   // "Level 3", "Boss 2" …
  std::string result;  // "won", "lost" or "left"
  long long score = 0;
  long long recordedAt = 0;  // seconds since 1970
  bool cut = false;          // the battle went on past kMaxReplayFrames; the recording stops there

  std::vector<ReplayFrame> frames;
  // Service answers, in the order they were asked.
  std::vector<std::uint8_t> adReady, signedIn, network, today;
  std::vector<ReplayAdCall> adCalls;

  double Seconds() const;
};

// What a file's header tells without its frames: enough for a list of replays.
struct ReplaySummary {
  std::string gameVersion, title, result;
  long long score = 0;
  long long recordedAt = 0;
  std::uint32_t frames = 0;
  double seconds = 0;
  bool cut = false;
  bool operator==(const ReplaySummary&) const = default;
};
// A file's first bytes up to this many always hold its whole header.
inline constexpr std::size_t kReplayHeaderBytes = 4096;

// The file's bytes.
std::string EncodeReplay(const Replay& replay);
// False, with a one-line reason, when the bytes are not a whole, undamaged replay of this format
// (or of format 1). A file whose header claims more than kMaxReplayFrames frames, or more
// contents than they can fill, is refused before anything is decompressed.
bool DecodeReplay(std::string_view bytes, Replay& out, std::string& why);
// The header alone, from the start of a file (at least kReplayHeaderBytes, or the whole of a
// shorter one). False, with a reason, when it is damaged, impossible or of format 1, which keeps
// no summary in its header (`olderFormat` is then set).
bool DecodeReplaySummary(std::string_view fileStart, ReplaySummary& out, std::string& why, bool* olderFormat = nullptr);

// Keys and input frames as the replay stores them.
ReplayFrame CaptureFrame(const InputState& input, double dt, bool suspended);
void ApplyFrame(const ReplayFrame& frame, InputState& input);

}  // namespace engine
