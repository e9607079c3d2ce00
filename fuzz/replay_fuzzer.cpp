// Any bytes given to the replay reader: no crash, no undefined behaviour, no allocation beyond
// the reader's limits, and a replay that reads is written back to one that reads the same.
// The first byte picks what the rest is: a whole file (even), or the contents a file compresses
// (odd), wrapped here in a format-1 file so the fuzzer reaches the contents' checks at once.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/replay.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void Append(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

std::string FormerFormatFile(std::string_view contents) {
  uLongf packedSize = compressBound(static_cast<uLong>(contents.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(contents.data()),
            static_cast<uLong>(contents.size()), 1);
  packed.resize(packedSize);
  std::string file = "BSREPLAY";
  Append(file, 1, 4);
  Append(file, contents.size(), 8);
  Append(file, crc32(0, reinterpret_cast<const Bytef*>(contents.data()), static_cast<uInt>(contents.size())), 4);
  return file + packed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string file = data[0] % 2 ? FormerFormatFile(rest) : std::string(rest);
  engine::ReplaySummary summary;
  std::string why;
  const bool listed = engine::DecodeReplaySummary(file, summary, why);
  engine::Replay replay;
  if (!engine::DecodeReplay(file, replay, why)) return 0;
  if (listed && (summary.frames != replay.frames.size() || summary.title != replay.title)) Fail("the header lies");
  const std::string written = engine::EncodeReplay(replay);
  engine::Replay again;
  if (!engine::DecodeReplay(written, again, why)) Fail("a replay that read does not read once written");
  if (engine::EncodeReplay(again) != written) Fail("a replay reads back different");
  if (!engine::DecodeReplaySummary(written, summary, why) || summary.frames != again.frames.size())
    Fail("a written replay's header does not read");
  return 0;
}
