// The replay file: what is written reads back the same, and anything else is refused.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/replay.h"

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
  // Flips a single bit in a copy. XOR with a nonzero mask always changes the byte, so no case can
  // end up equal to the good file.
  auto flipped = [&](std::size_t at) {
    std::string s = good;
    s[at] = static_cast<char>(s[at] ^ 0x40);
    return s;
  };
  std::string otherVersion = good;
  // Byte 8 is where the decoder reads the format version, as the reason expected for this case
  // shows.
  otherVersion[8] = 2;
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;  // part of the one-line reason
  };
  // Each case needs its own reason, so the order of the decoder's checks matters: a file cut short
  // must be called truncated, not damaged.
  const Case cases[] = {
      {"empty", "", "not a Bubble Siege replay"},
      {"text", "hello, I am not a replay at all", "not a Bubble Siege replay"},
      {"header only", good.substr(0, 24), "truncated"},
      {"cut in half", good.substr(0, good.size() / 2), "truncated"},
      {"last byte gone", good.substr(0, good.size() - 1), "truncated"},
      {"bytes after the end", good + "xyz", "after its end"},
      {"format version", otherVersion, "format version is 2"},
      {"checksum byte", flipped(20), "damaged"},
      {"compressed byte", flipped(good.size() - 6), "damaged"},
  };
  for (const Case& c : cases) {
    Replay out;
    std::string why;
    EXPECT_FALSE(engine::DecodeReplay(c.bytes, out, why)) << c.name;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    // The reason has to stay on one line, whatever bytes caused it.
    EXPECT_EQ(why.find('\n'), std::string::npos) << c.name;
  }
}

// Contents that decompress and check out but could never come from a game.
TEST(ReplayFile, ImpossibleContentsAreRefused) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. Each one spoils a
    // single field of an otherwise good replay, so the refusal can be put down to that field.
    void (*spoil)(Replay&);
    const char* reason;
  };
  // The cases mark limits the decoder has to keep. Frame times are in seconds, so 300 means five
  // minutes; bit 31 belongs to no key, and a random state of all zeros is refused.
  const Case cases[] = {
      {"negative frame time", [](Replay& r) { r.frames[1].dt = -0.01; }, "frame time"},
      {"frame time of minutes", [](Replay& r) { r.frames[1].dt = 300; }, "frame time"},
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
    // The encoder writes the spoiled values without complaint and the bytes themselves are intact,
    // so the refusal must come from the decoder's checks on the contents.
    EXPECT_FALSE(engine::DecodeReplay(engine::EncodeReplay(r), out, why)) << c.name;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
  }
}

}  // namespace
