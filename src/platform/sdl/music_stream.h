#pragma once
// MusicStream: one theme, an Ogg Vorbis file held in memory, decoded as it plays, looped from
// its end straight back to its first sample, and converted to the mixer's rate and channels.

#include <SDL.h>
// The header's ready-made stdio callbacks are unused here and would warn.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class MusicStream {
 public:
  // The theme at `path` for a mixer of `rate` Hz and `channels`; nullptr with the reason in
  // `why` when the file is missing or no Ogg Vorbis.
  static std::unique_ptr<MusicStream> Open(const std::string& path, int rate, int channels, std::string& why);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // Adds the next `frames` frames, interleaved, into `out`, times a gain moving evenly from
  // `gainFrom` to `gainTo`. False when the file can no longer be decoded (it adds nothing then).
  bool MixInto(float* out, std::size_t frames, float gainFrom, float gainTo);

 private:
  MusicStream() = default;
  // libvorbisfile reads the file from memory through these.
  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self);
  static int Seek(void* self, ogg_int64_t offset, int whence);
  static long Tell(void* self);
  bool Decode();  // one more block into the converter; at the end, from the start again

  std::vector<unsigned char> file_;
  std::size_t readAt_ = 0;
  OggVorbis_File vorbis_{};
  bool open_ = false;
  int channels_ = 2;
  int fileChannels_ = 1;
  SDL_AudioStream* convert_ = nullptr;
  std::vector<float> block_;
  int failures_ = 0;  // decode errors in a row
};

}  // namespace platform
