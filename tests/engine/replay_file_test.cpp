// The replay file: what is written reads back the same, and anything else is refused.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <zlib.h>

#include <optional>

#include "engine/replay.h"
#include "engine/replay_recorder.h"

namespace {

using engine::Replay;
using engine::ReplayAdCall;

// Builds a replay that fills in the header, clock, frames and advert calls with distinct values,
// as the starting point for the tests here. They encode it, sometimes after changing a field or
// the encoded bytes, and decode the result into a fresh Replay. DecodeReplay returns false and
// puts a one-line reason in its last argument when it refuses, so failing cases check the text as
// well as the result. Changing a value here can affect tests that index frames or touches.
Replay SmallReplay() {
  Replay r;
  r.gameVersion = "9.9";
  r.seed = 77;
  r.scene = "Scenes/Game";
  r.clock.time.frameCount = 123;
  r.clock.time.time = 2.0500000000000007;  // not a round number: the bits must survive
  r.clock.time.unscaledTime = 2.1;
  r.clock.time.timeScale = 0;
  r.clock.physicsAccumulator = 0.0133;
  r.random = {1, 2, 3, 0xFFFFFFFFFFFFFFFFull};
  r.startState = {{"save", "<xml/>"}, {"levelNumber", "3"}};
  r.title = "Slot 3";
  r.result = "lost";
  r.score = 4521;
  r.recordedAt = 1766500000;
  engine::ReplayFrame a;
  a.dt = 1.0 / 60.0;
  a.touches = {{0, {540.25f, 300}, engine::TouchPhase::Began}, {1, {10, 1900}, engine::TouchPhase::Canceled}};
  a.horizontal = -1;
  a.keys = 1u << static_cast<int>(engine::Key::Space);
  engine::ReplayFrame b;
  b.dt = 0.0171;
  b.vertical = 1;
  b.scrollWheel = -2.5f;
  b.keysDown = 1u << static_cast<int>(engine::Key::FocusLost);
  r.frames = {a, b};
  r.adReady = {0, 1, 1};
  r.signedIn = {1};
  r.network = {2, 0};
  r.today = {3};
  r.adCalls = {{124, ReplayAdCall::Context::Show, ReplayAdCall::Kind::Started, "rewardedVideo", engine::ShowResult::Failed},
               {125, ReplayAdCall::Context::Other, ReplayAdCall::Kind::Finished, "rewardedVideo",
                engine::ShowResult::Skipped}};
  return r;
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
  const Replay in = SmallReplay();
  Replay out;
  std::string why;
  ASSERT_TRUE(engine::DecodeReplay(engine::EncodeReplay(in), out, why)) << why;
  // Encoding is a function of the contents: equal bytes means every field came back.
  EXPECT_EQ(engine::EncodeReplay(out), engine::EncodeReplay(in));
  // These compare fields directly, without relying on the encoder a second time. The comparisons
  // are exact on purpose, since a replay repeats a run only if times come back bit for bit.
  EXPECT_EQ(out.clock.time.time, in.clock.time.time);
  EXPECT_EQ(out.frames[0].touches[0].position.x, 540.25f);
  EXPECT_EQ(out.frames[1].dt, 0.0171);
  EXPECT_EQ(out.frames[1].scrollWheel, -2.5f);
  EXPECT_EQ(out.adCalls[1].result, engine::ShowResult::Skipped);
  EXPECT_EQ(out.startState, in.startState);
}

// The smallest advert call (an error with no message) is the last thing in a file.
TEST(ReplayFile, AnEmptyErrorMessageReadsBack) {
  Replay in = SmallReplay();
  // The shortest record sits right at the end of the data, where a decoder that demands too many
  // remaining bytes would wrongly call the file truncated.
  in.adCalls = {{200, ReplayAdCall::Context::Show, ReplayAdCall::Kind::Error, "", engine::ShowResult::Failed}};
  Replay out;
  std::string why;
  ASSERT_TRUE(engine::DecodeReplay(engine::EncodeReplay(in), out, why)) << why;
  ASSERT_EQ(out.adCalls.size(), 1u);
  EXPECT_EQ(out.adCalls[0].kind, ReplayAdCall::Kind::Error);
}

TEST(ReplayFile, ALongBattleIsSmall) {
  Replay r = SmallReplay();
  // That is 60 * 60 * 5 = 18000 equal frames. The limit of 20000 bytes allows little more than one
  // byte a frame, so repeated frames have to compress well.
  r.frames.assign(60 * 60 * 5, r.frames[0]);  // five minutes of a finger held
  EXPECT_LT(engine::EncodeReplay(r).size(), 20000u);
}

TEST(ReplayFile, DamagedOrForeignBytesAreRefused) {
  const std::string good = engine::EncodeReplay(SmallReplay());
  auto flipped = [&](std::size_t at) {
    std::string s = good;
    s[at] = static_cast<char>(s[at] ^ 0x40);
    return s;
  };
  std::string otherVersion = good;
  otherVersion[8] = 3;
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;  // part of the one-line reason
  };
  const Case cases[] = {
      {"empty", "", "not a Bubble Siege replay"},
      {"text", "hello, I am not a replay at all", "not a Bubble Siege replay"},
      {"header only", good.substr(0, 30), "ends inside its header"},
      {"cut in half", good.substr(0, good.size() / 2), "truncated"},
      {"last byte gone", good.substr(0, good.size() - 1), "truncated"},
      {"bytes after the end", good + "xyz", "after its end"},
      {"format version", otherVersion, "format version is 3"},
      {"checksum byte", flipped(20), "damaged"},
      {"compressed byte", flipped(good.size() - 6), "damaged"},
  };
  for (const Case& c : cases) {
    Replay out;
    std::string why;
    EXPECT_FALSE(engine::DecodeReplay(c.bytes, out, why)) << c.name;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << c.name;
  }
}

// Contents that decompress and check out but could never come from a game.
TEST(ReplayFile, ImpossibleContentsAreRefused) {
  struct Case {
    const char* name;
    void (*spoil)(Replay&);
    const char* reason;
  };
  const Case cases[] = {
      {"negative frame time", [](Replay& r) { r.frames[1].dt = -0.01; }, "frame time"},
      // The header's length says so before the contents are read.
      {"frame time of minutes", [](Replay& r) { r.frames[1].dt = 300; }, "bad length"},
      {"not-a-number touch", [](Replay& r) { r.frames[0].touches[0].position.y = std::nanf(""); }, "touch"},
      {"eleven fingers", [](Replay& r) { r.frames[0].touches.resize(11); }, "touch count"},
      {"unknown key", [](Replay& r) { r.frames[0].keys = 1u << 31; }, "keys"},
      {"no scene", [](Replay& r) { r.scene.clear(); }, "scene"},
      {"unknown result", [](Replay& r) { r.result = "draw"; }, "result"},
      {"weekday 9", [](Replay& r) { r.today = {9}; }, "weekday"},
      {"zero random state", [](Replay& r) { r.random = {}; }, "random state"},
  };
  for (const Case& c : cases) {
    Replay r = SmallReplay();
    c.spoil(r);
    Replay out;
    std::string why;
    EXPECT_FALSE(engine::DecodeReplay(engine::EncodeReplay(r), out, why)) << c.name;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
  }
}

}  // namespace

namespace {

std::uint32_t U32At(const std::string& file, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + i])) << (8 * i);
  return v;
}
void PutU32(std::string& file, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(v >> (8 * i));
}
// The magic and the version, then the summary's size and CRC-32, then the summary.
constexpr std::size_t kSummaryAt = 20;
std::size_t ContentsAt(const std::string& file) { return kSummaryAt + U32At(file, 12); }
// A summary changed in place, with its checksum made right again.
std::string WithSummaryU32(std::string file, std::size_t inSummary, std::uint32_t v) {
  PutU32(file, kSummaryAt + inSummary, v);
  const std::string_view summary = std::string_view(file).substr(kSummaryAt, U32At(file, 12));
  PutU32(file, 16, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(summary.data()),
                                                    static_cast<uInt>(summary.size()))));
  return file;
}

TEST(ReplayFile, TheHeaderAloneGivesTheSummary) {
  Replay r = SmallReplay();
  r.cut = true;
  const std::string file = engine::EncodeReplay(r);
  engine::ReplaySummary s;
  std::string why;
  ASSERT_TRUE(engine::DecodeReplaySummary(file.substr(0, ContentsAt(file)), s, why)) << why;
  EXPECT_EQ(s.gameVersion, "9.9");
  EXPECT_EQ(s.title, "Slot 3");
  EXPECT_EQ(s.result, "lost");
  EXPECT_EQ(s.score, 4521);
  EXPECT_EQ(s.recordedAt, 1766500000);
  EXPECT_EQ(s.frames, 2u);
  EXPECT_EQ(s.seconds, r.Seconds());
  EXPECT_TRUE(s.cut);
  Replay out;
  ASSERT_TRUE(engine::DecodeReplay(file, out, why)) << why;
  EXPECT_TRUE(out.cut);
}

TEST(ReplayFile, AFileOfTheFormerFormatStillPlays) {
  const std::string now = engine::EncodeReplay(SmallReplay());
  // Format 1 had the contents' size, checksum and bytes right after the version.
  const std::string before = now.substr(0, 8) + std::string("\x01\0\0\0", 4) + now.substr(ContentsAt(now));
  Replay out;
  std::string why;
  ASSERT_TRUE(engine::DecodeReplay(before, out, why)) << why;
  EXPECT_EQ(engine::EncodeReplay(out), now);
  engine::ReplaySummary s;
  bool older = false;
  EXPECT_FALSE(engine::DecodeReplaySummary(before, s, why, &older));
  EXPECT_TRUE(older) << why;
}

// Crafted headers that would cost gigabytes to decode, or that lie about the contents.
TEST(ReplayFile, AnImpossibleOrFalseHeaderIsRefused) {
  Replay r = SmallReplay();
  const std::string good = engine::EncodeReplay(r);
  // The frame count follows three strings and two 64-bit numbers.
  const std::size_t framesAt = 4 + r.gameVersion.size() + 4 + r.title.size() + 4 + r.result.size() + 16;
  std::string huge = good;
  PutU32(huge, ContentsAt(good), 528u << 20);  // the contents' size: as 22 million frames need
  std::string hugeFormer = good.substr(0, 8) + std::string("\x01\0\0\0", 4) + huge.substr(ContentsAt(good));
  std::string overclaimed = good;
  PutU32(overclaimed, ContentsAt(good), 60u << 20);  // within the limit, but no deflate packs it this small
  r.title = "Slot 4";
  const std::string other = engine::EncodeReplay(r);
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"more than two hours of frames", WithSummaryU32(good, framesAt, engine::kMaxReplayFrames + 1), "frame count"},
      {"528 MB of contents", huge, "impossible size"},
      {"528 MB of contents, former format", hugeFormer, "impossible size"},
      {"60 MB from a few hundred bytes", overclaimed, "truncated or damaged"},
      {"the header of another battle", good.substr(0, ContentsAt(good)) + other.substr(ContentsAt(other)),
       "does not match"},
  };
  for (const auto& c : cases) {
    Replay out;
    std::string why;
    EXPECT_FALSE(engine::DecodeReplay(c.bytes, out, why)) << c.name;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
  }
  engine::ReplaySummary s;
  std::string why;
  EXPECT_FALSE(engine::DecodeReplaySummary(cases[0].bytes, s, why));
}

// A battle longer than a replay may be stops being recorded and says so.
TEST(ReplayRecorder, ATakeStopsAtItsFrameLimitAndIsMarkedCut) {
  engine::Engine e;
  engine::ReplayRecorder recorder(e);
  recorder.maxFrames = 5;
  int cuts = 0;
  recorder.onCut = [&](Replay& take) {
    ++cuts;
    EXPECT_EQ(take.frames.size(), 5u);
  };
  recorder.Begin("Scenes/Game");
  for (int i = 0; i < 12; ++i) e.Frame(1.0 / 60);
  const std::optional<Replay> take = recorder.End();
  ASSERT_TRUE(take);
  EXPECT_EQ(take->frames.size(), 5u);
  EXPECT_TRUE(take->cut);
  EXPECT_EQ(cuts, 1);
}

}  // namespace
