#include "engine/replay.h"

#include <zlib.h>

#include <cmath>
#include <cstring>

#include "engine/bits_as.h"

namespace engine {

namespace {
constexpr char kMagic[8] = {'B', 'S', 'R', 'E', 'P', 'L', 'A', 'Y'};
// The magic and the format version; then (format 2) the summary's size, CRC-32 and bytes; then
// the contents' size and CRC-32, and the contents compressed.
constexpr std::size_t kPrefixSize = sizeof kMagic + 4;
constexpr std::size_t kSummaryFrameSize = 4 + 4;
constexpr std::size_t kContentsFrameSize = 8 + 4;
constexpr std::size_t kMaxSummaryBytes = kReplayHeaderBytes - kPrefixSize - kSummaryFrameSize - kContentsFrameSize;
// Above kMaxReplayFrames frames with ten fingers each (124 bytes a frame) and the services'
// answers, far below what would hurt.
constexpr std::uint64_t kMaxRawBytes = 64ull << 20;
constexpr std::uint64_t kMaxDeflateRatio = 1032;
constexpr std::size_t kMaxTouches = 10;
constexpr std::size_t kMaxString = 1 << 20;
constexpr double kMaxFrameSeconds = 1.0;
// One bit for each key below Key::Count; a count of 5 would give binary 11111. The shift needs
// Count to stay below 32, the width of the stored key sets.
constexpr std::uint32_t kKeyMask = (1u << static_cast<int>(Key::Count)) - 1;

// Appends values to `bytes`, low byte first whatever the machine's own order, with no padding
// between them.
class Writer {
 public:
  std::string bytes;
  void U8(std::uint8_t v) { bytes.push_back(static_cast<char>(v)); }
  // 0x01020304 goes out as 04 03 02 01.
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void U64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void I64(long long v) { U64(static_cast<std::uint64_t>(v)); }
  // Floats travel as their bit patterns, so playback gets back the exact value and no rounding
  // creeps in.
  void F32(float v) { U32(BitsAs<std::uint32_t>(v)); }
  void F64(double v) { U64(BitsAs<std::uint64_t>(v)); }
  // The length goes first, so the text may hold any byte, zeros included.
  void Str(std::string_view s) {
    U32(static_cast<std::uint32_t>(s.size()));
    bytes.append(s);
  }
  void Bytes(const std::vector<std::uint8_t>& v) {
    U32(static_cast<std::uint32_t>(v.size()));
    bytes.append(v.begin(), v.end());
  }
};

// Every read is bounds-checked; the first failure sticks and names what was being read.
class Reader {
 public:
  // Holds only a view: the bytes must outlive the Reader.
  explicit Reader(std::string_view b) : b_(b) {}
  std::string error;
  bool ok() const { return error.empty(); }
  bool AtEnd() const { return pos_ == b_.size(); }

  // After a failure every number read comes back as 0 and the position stays put, so callers may
  // read on and test ok() later.
  std::uint8_t U8(const char* what) {
    if (!Need(1, what)) return 0;
    return static_cast<std::uint8_t>(b_[pos_++]);
  }
  std::uint32_t U32(const char* what) {
    if (!Need(4, what)) return 0;
    std::uint32_t v = 0;
    // The cast to an unsigned byte comes first: a plain char of 0x80 or more could be negative and
    // would smear ones over the higher bits.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b_[pos_++])) << (8 * i);
    return v;
  }
  std::uint64_t U64(const char* what) {
    if (!Need(8, what)) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(b_[pos_++])) << (8 * i);
    return v;
  }
  long long I64(const char* what) { return static_cast<long long>(U64(what)); }
  // Refuses NaN and infinities, which would slip through or upset later range checks. The ok()
  // test keeps an earlier error from being replaced.
  float F32(const char* what) {
    const float v = BitsAs<float>(U32(what));
    if (ok() && !std::isfinite(v)) Fail(what);
    return v;
  }
  double F64(const char* what) {
    const double v = BitsAs<double>(U64(what));
    if (ok() && !std::isfinite(v)) Fail(what);
    return v;
  }
  std::string Str(const char* what) {
    const std::uint32_t n = U32(what);
    if (n > kMaxString || !Need(n, what)) return {};
    std::string s(b_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  std::vector<std::uint8_t> Bytes(const char* what) {
    const std::uint32_t n = U32(what);
    // The length is held against what is left before the vector is made, so a false length cannot
    // cause a huge allocation.
    if (!Need(n, what)) return {};
    std::vector<std::uint8_t> v(b_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                b_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return v;
  }
  // A count of items of at least `minBytes` each must fit in what is left.
  std::uint32_t Count(const char* what, std::size_t minBytes) {
    const std::uint32_t n = U32(what);
    // Multiplied in 64 bits so it cannot wrap. With 96 bytes left and 24 per item, a count of 4
    // passes and 5 fails. This bounds what callers allocate from the count.
    if (ok() && static_cast<std::uint64_t>(n) * minBytes > b_.size() - pos_) Fail(what);
    return ok() ? n : 0;
  }
  void Check(bool good, const char* what) {
    if (ok() && !good) Fail(what);
  }

 private:
  bool Need(std::size_t n, const char* what) {
    if (!ok()) return false;
    // Compares with the remainder instead of adding to pos_, which could overflow; pos_ never
    // passes the end, so the subtraction cannot go below zero.
    if (b_.size() - pos_ < n) {
      error = std::string("it ends inside ") + what;
      return false;
    }
    return true;
  }
  // Overwrites any error already there, so its callers test ok() first to keep the first one.
  void Fail(const char* what) { error = std::string("it has a bad ") + what; }
  std::string_view b_;
  std::size_t pos_ = 0;
};

bool KnownResult(std::string_view result) { return result == "won" || result == "lost" || result == "left"; }

// Field order here is the format; ReadTime mirrors it.
void WriteTime(Writer& w, const Engine::ClockState& c) {
  const TimeState& t = c.time;
  w.F32(t.timeScale);
  w.F32(t.deltaTime);
  w.F32(t.unscaledDeltaTime);
  w.F64(t.time);
  w.F64(t.unscaledTime);
  w.F32(t.fixedDeltaTime);
  w.U32(static_cast<std::uint32_t>(t.targetFrameRate));
  w.U64(t.frameCount);
  w.F64(c.physicsAccumulator);
}

void ReadTime(Reader& r, Engine::ClockState& c) {
  TimeState& t = c.time;
  t.timeScale = r.F32("time scale");
  t.deltaTime = r.F32("frame time");
  t.unscaledDeltaTime = r.F32("frame time");
  t.time = r.F64("game time");
  t.unscaledTime = r.F64("real time");
  t.fixedDeltaTime = r.F32("physics step");
  t.targetFrameRate = static_cast<int>(r.U32("frame rate"));
  t.frameCount = r.U64("frame count");
  c.physicsAccumulator = r.F64("physics time");
  // A rate of -1 is stored as 0xFFFFFFFF, comes back as -1 and is refused here. A physics step of
  // zero is refused too, while a time scale of zero, a paused game, is valid.
  r.Check(t.timeScale >= 0 && t.fixedDeltaTime > 0 && t.targetFrameRate >= 0 && t.targetFrameRate <= 1000,
          "clock");
}

// A replay and its summary keep the title, result, score and date in the same order.
template <typename Record>
void WriteHeadline(Writer& w, const Record& rec) {
  w.Str(rec.title);
  w.Str(rec.result);
  w.I64(rec.score);
  w.I64(rec.recordedAt);
}

template <typename Record>
void ReadHeadline(Reader& r, Record& rec) {
  rec.title = r.Str("title");
  rec.result = r.Str("result");
  r.Check(KnownResult(rec.result), "result");
  rec.score = r.I64("score");
  rec.recordedAt = r.I64("date");
}

std::string Raw(const Replay& rp) {
  Writer w;
  w.Str(rp.gameVersion);
  w.U64(rp.seed);
  w.Str(rp.scene);
  w.U32(static_cast<std::uint32_t>(rp.screenWidth));
  w.U32(static_cast<std::uint32_t>(rp.screenHeight));
  WriteTime(w, rp.clock);
  for (std::uint64_t s : rp.random) w.U64(s);
  w.U32(static_cast<std::uint32_t>(rp.startState.size()));
  for (const auto& [k, v] : rp.startState) {
    w.Str(k);
    w.Str(v);
  }
  WriteHeadline(w, rp);
  w.U32(static_cast<std::uint32_t>(rp.frames.size()));
  for (const ReplayFrame& f : rp.frames) {
    w.F64(f.dt);
    w.U8(static_cast<std::uint8_t>(f.touches.size()));
    for (const ReplayTouch& t : f.touches) {
      w.U8(static_cast<std::uint8_t>(t.fingerId));
      w.F32(t.position.x);
      w.F32(t.position.y);
      w.U8(static_cast<std::uint8_t>(t.phase));
    }
    w.U8(static_cast<std::uint8_t>(static_cast<int>(f.horizontal) + 1));
    w.U8(static_cast<std::uint8_t>(static_cast<int>(f.vertical) + 1));
    w.F32(f.scrollWheel);
    w.U32(f.keys);
    w.U32(f.keysDown);
    w.U8(f.suspended ? 1 : 0);
  }
  w.Bytes(rp.adReady);
  w.Bytes(rp.signedIn);
  w.Bytes(rp.network);
  w.Bytes(rp.today);
  w.U32(static_cast<std::uint32_t>(rp.adCalls.size()));
  for (const ReplayAdCall& c : rp.adCalls) {
    w.U64(c.frame);
    w.U8(static_cast<std::uint8_t>(c.context));
    w.U8(static_cast<std::uint8_t>(c.kind));
    w.Str(c.text);
    w.U8(static_cast<std::uint8_t>(c.result));
  }
  return std::move(w.bytes);
}

bool Parse(std::string_view raw, Replay& rp, std::string& why) {
  Reader r(raw);
  rp.gameVersion = r.Str("game version");
  rp.seed = r.U64("seed");
  rp.scene = r.Str("scene");
  r.Check(!rp.scene.empty(), "scene");
  rp.screenWidth = static_cast<int>(r.U32("screen size"));
  rp.screenHeight = static_cast<int>(r.U32("screen size"));
  r.Check(rp.screenWidth > 0 && rp.screenWidth <= 16384 && rp.screenHeight > 0 && rp.screenHeight <= 16384,
          "screen size");
  ReadTime(r, rp.clock);
  for (std::uint64_t& s : rp.random) s = r.U64("random state");
  r.Check(rp.random != Random::State{}, "random state");
  const std::uint32_t values = r.Count("starting value", 8);
  rp.startState.clear();
  for (std::uint32_t i = 0; i < values && r.ok(); ++i) {
    std::string k = r.Str("starting value");
    std::string v = r.Str("starting value");
    rp.startState.emplace_back(std::move(k), std::move(v));
  }
  ReadHeadline(r, rp);
  const std::uint32_t frames = r.Count("frame", 24);
  r.Check(frames <= kMaxReplayFrames, "frame count (longer than a replay may be)");
  rp.frames.assign(frames, {});
  for (ReplayFrame& f : rp.frames) {
    if (!r.ok()) break;
    f.dt = r.F64("frame time");
    r.Check(f.dt >= 0 && f.dt <= kMaxFrameSeconds, "frame time");
    const std::uint8_t touches = r.U8("touch count");
    r.Check(touches <= kMaxTouches, "touch count");
    for (std::uint8_t i = 0; i < touches && r.ok(); ++i) {
      ReplayTouch t;
      t.fingerId = r.U8("touch");
      t.position.x = r.F32("touch");
      t.position.y = r.F32("touch");
      const std::uint8_t phase = r.U8("touch");
      r.Check(t.fingerId < 32 && phase <= static_cast<std::uint8_t>(TouchPhase::Canceled), "touch");
      t.phase = static_cast<TouchPhase>(phase);
      f.touches.push_back(t);
    }
    const std::uint8_t h = r.U8("axis"), v = r.U8("axis");
    r.Check(h <= 2 && v <= 2, "axis");
    f.horizontal = static_cast<float>(h) - 1;
    f.vertical = static_cast<float>(v) - 1;
    f.scrollWheel = r.F32("wheel");
    f.keys = r.U32("keys");
    f.keysDown = r.U32("keys");
    r.Check((f.keys & ~kKeyMask) == 0 && (f.keysDown & ~kKeyMask) == 0, "keys");
    const std::uint8_t suspended = r.U8("suspension");
    r.Check(suspended <= 1, "suspension");
    f.suspended = suspended == 1;
  }
  auto flags = [&](std::vector<std::uint8_t>& out, const char* what, std::uint8_t max) {
    out = r.Bytes(what);
    for (std::uint8_t b : out) r.Check(b <= max, what);
  };
  flags(rp.adReady, "advert answer", 1);
  flags(rp.signedIn, "sign-in answer", 1);
  flags(rp.network, "network answer", 2);
  flags(rp.today, "weekday answer", 6);
  const std::uint32_t calls = r.Count("advert call", 15);
  rp.adCalls.assign(calls, {});
  for (ReplayAdCall& c : rp.adCalls) {
    if (!r.ok()) break;
    c.frame = r.U64("advert call");
    const std::uint8_t context = r.U8("advert call"), kind = r.U8("advert call");
    c.text = r.Str("advert call");
    const std::uint8_t result = r.U8("advert call");
    r.Check(context <= 2 && kind <= 3 && result <= 2, "advert call");
    c.context = static_cast<ReplayAdCall::Context>(context);
    c.kind = static_cast<ReplayAdCall::Kind>(kind);
    c.result = static_cast<ShowResult>(result);
  }
  r.Check(r.AtEnd(), "length (bytes after the end)");
  if (!r.ok()) {
    why = r.error;
    return false;
  }
  return true;
}

std::uint32_t Crc(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

ReplaySummary SummaryOf(const Replay& rp) {
  return {rp.gameVersion, rp.title, rp.result, rp.score, rp.recordedAt,
          static_cast<std::uint32_t>(rp.frames.size()), rp.Seconds(), rp.cut};
}

std::string SummaryBytes(const ReplaySummary& s) {
  Writer w;
  w.Str(s.gameVersion);
  WriteHeadline(w, s);
  w.U32(s.frames);
  w.F64(s.seconds);
  w.U8(s.cut ? 1 : 0);
  return std::move(w.bytes);
}

bool ParseSummary(std::string_view bytes, ReplaySummary& s, std::string& why) {
  Reader r(bytes);
  s.gameVersion = r.Str("game version");
  ReadHeadline(r, s);
  s.frames = r.U32("frame count");
  r.Check(s.frames <= kMaxReplayFrames, "frame count (longer than a replay may be)");
  s.seconds = r.F64("length");
  r.Check(s.seconds >= 0 && s.seconds <= s.frames * kMaxFrameSeconds, "length");
  const std::uint8_t cut = r.U8("cut mark");
  r.Check(cut <= 1, "cut mark");
  s.cut = cut == 1;
  r.Check(r.AtEnd(), "summary (bytes after its end)");
  why = r.error;
  return r.ok();
}

// Where a file's parts are, from its first bytes.
struct Header {
  std::uint32_t version = 0;
  bool hasSummary = false;
  ReplaySummary summary;
  std::uint64_t rawSize = 0;
  std::uint32_t rawCrc = 0;
  std::size_t contentsAt = 0;
};

// With `summaryOnly`, stops after the summary: the contents' frame may be missing then.
bool ReadHeader(std::string_view bytes, Header& h, std::string& why, bool summaryOnly = false) {
  if (bytes.size() < kPrefixSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    why = "it is not a Bubble Siege replay";
    return false;
  }
  std::size_t at = sizeof kMagic;
  h.version = Reader(bytes.substr(at, 4)).U32("version");
  at += 4;
  if (h.version != 1 && h.version != Replay::kFormatVersion) {
    why = "its format version is " + std::to_string(h.version) + ", this game reads version " +
          std::to_string(Replay::kFormatVersion);
    return false;
  }
  if (h.version >= 2) {
    Reader frame(bytes.substr(at, kSummaryFrameSize));
    const std::uint32_t size = frame.U32("header");
    const std::uint32_t crc = frame.U32("header");
    at += kSummaryFrameSize;
    if (!frame.ok() || size > kMaxSummaryBytes || bytes.size() - at < size) {
      why = frame.ok() && size > kMaxSummaryBytes ? "its header claims an impossible size" : "it ends inside its header";
      return false;
    }
    const std::string_view summary = bytes.substr(at, size);
    if (Crc(summary) != crc) {
      why = "its header is damaged (checksum mismatch)";
      return false;
    }
    if (!ParseSummary(summary, h.summary, why)) return false;
    h.hasSummary = true;
    at += size;
  }
  if (summaryOnly) return true;
  Reader contents(bytes.substr(at, kContentsFrameSize));
  h.rawSize = contents.U64("size");
  h.rawCrc = contents.U32("checksum");
  if (!contents.ok()) {
    why = "it ends inside its header";
    return false;
  }
  if (h.rawSize > kMaxRawBytes) {
    why = "it claims an impossible size";
    return false;
  }
  h.contentsAt = at + kContentsFrameSize;
  return true;
}
}  // namespace

// Adds up the real frame times, untouched by the game's time scale.
double Replay::Seconds() const {
  double s = 0;
  for (const ReplayFrame& f : frames) s += f.dt;
  return s;
}

std::string EncodeReplay(const Replay& replay) {
  const std::string raw = Raw(replay);
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
  packed.resize(packedSize);
  const std::string summary = SummaryBytes(SummaryOf(replay));
  Writer w;
  w.bytes.append(kMagic, sizeof kMagic);
  w.U32(Replay::kFormatVersion);
  w.U32(static_cast<std::uint32_t>(summary.size()));
  w.U32(Crc(summary));
  w.bytes += summary;
  w.U64(raw.size());
  w.U32(Crc(raw));
  w.bytes += packed;
  return std::move(w.bytes);
}

bool DecodeReplaySummary(std::string_view fileStart, ReplaySummary& out, std::string& why, bool* olderFormat) {
  Header h;
  if (!ReadHeader(fileStart, h, why, true)) return false;
  if (olderFormat) *olderFormat = !h.hasSummary;
  if (!h.hasSummary) {
    why = "it was recorded in replay format " + std::to_string(h.version) + ", which keeps no summary in its header";
    return false;
  }
  out = std::move(h.summary);
  return true;
}

bool DecodeReplay(std::string_view bytes, Replay& out, std::string& why) {
  Header h;
  if (!ReadHeader(bytes, h, why)) return false;
  const std::string_view packed = bytes.substr(h.contentsAt);
  // Deflate shrinks by 1032:1 at most: a file too short for what it claims is not decompressed.
  if (h.rawSize / kMaxDeflateRatio > packed.size()) {
    why = "it is truncated or damaged";
    return false;
  }
  std::string raw(static_cast<std::size_t>(h.rawSize), '\0');
  uLongf got = static_cast<uLongf>(h.rawSize);
  uLong used = static_cast<uLong>(packed.size());
  const int z = uncompress2(reinterpret_cast<Bytef*>(raw.data()), &got, reinterpret_cast<const Bytef*>(packed.data()),
                            &used);
  if (z != Z_OK || got != h.rawSize || used != packed.size()) {
    why = z == Z_BUF_ERROR || z == Z_DATA_ERROR ? "it is truncated or damaged" : "it does not decompress";
    if (z == Z_OK) why = "it is truncated or has bytes after its end";
    return false;
  }
  if (Crc(raw) != h.rawCrc) {
    why = "it is damaged (checksum mismatch)";
    return false;
  }
  Replay parsed;
  if (!Parse(raw, parsed, why)) return false;
  if (h.hasSummary) {
    parsed.cut = h.summary.cut;
    if (SummaryOf(parsed) != h.summary) {
      why = "its header does not match its contents";
      return false;
    }
  }
  out = std::move(parsed);
  return true;
}

// Keeps only the sign of each axis, so 0.3 is stored as 1, and packs the keys into bits: keys 0
// and 2 held give 5.
ReplayFrame CaptureFrame(const InputState& input, double dt, bool suspended) {
  ReplayFrame f;
  f.dt = dt;
  f.suspended = suspended;
  for (const Touch& t : input.touches) f.touches.push_back({t.fingerId, t.position, t.phase});
  f.horizontal = input.horizontal > 0 ? 1.0f : input.horizontal < 0 ? -1.0f : 0.0f;
  f.vertical = input.vertical > 0 ? 1.0f : input.vertical < 0 ? -1.0f : 0.0f;
  f.scrollWheel = input.scrollWheel;
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (input.keys[k]) f.keys |= 1u << k;
    if (input.keysDown[k]) f.keysDown |= 1u << k;
  }
  return f;
}

// The reverse of CaptureFrame for input alone; the frame time and suspension are handed to the
// engine by ReplayPlayer::Step.
void ApplyFrame(const ReplayFrame& f, InputState& input) {
  input.touches.clear();
  for (const ReplayTouch& t : f.touches) input.touches.push_back({t.fingerId, t.position, t.phase});
  input.horizontal = f.horizontal;
  input.vertical = f.vertical;
  input.scrollWheel = f.scrollWheel;
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    input.keys[k] = (f.keys >> k) & 1u;
    input.keysDown[k] = (f.keysDown >> k) & 1u;
  }
}

}  // namespace engine
