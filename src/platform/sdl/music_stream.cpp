#include "platform/sdl/music_stream.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr int kBlockFrames = 1024;
constexpr int kFailuresToGiveUp = 8;

}  // namespace

std::unique_ptr<MusicStream> MusicStream::Open(const std::string& path, int rate, int channels, std::string& why) {
  std::unique_ptr<MusicStream> m(new MusicStream());
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    why = SDL_GetError();
    return nullptr;
  }
  const Sint64 size = SDL_RWsize(rw);
  if (size > 0) {
    m->file_.resize(static_cast<std::size_t>(size));
    if (SDL_RWread(rw, m->file_.data(), 1, m->file_.size()) != m->file_.size()) m->file_.clear();
  }
  SDL_RWclose(rw);
  if (m->file_.empty()) {
    why = "the file is empty or unreadable";
    return nullptr;
  }
  // The stream is on the heap and never moves, so it is the callbacks' own state.
  const ov_callbacks io{&MusicStream::Read, &MusicStream::Seek, nullptr, &MusicStream::Tell};
  if (ov_open_callbacks(m.get(), &m->vorbis_, nullptr, 0, io) != 0) {
    why = "not an Ogg Vorbis file";
    return nullptr;
  }
  m->open_ = true;
  const vorbis_info* info = ov_info(&m->vorbis_, -1);
  m->fileChannels_ = info->channels;
  m->channels_ = channels;
  m->convert_ = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                   AUDIO_F32SYS, static_cast<Uint8>(channels), rate);
  if (!m->convert_) {
    why = SDL_GetError();
    return nullptr;
  }
  return m;
}

std::size_t MusicStream::Read(void* into, std::size_t size, std::size_t count, void* self) {
  auto* m = static_cast<MusicStream*>(self);
  const std::size_t bytes = std::min(m->file_.size() - m->readAt_, size * count);
  std::memcpy(into, m->file_.data() + m->readAt_, bytes);
  m->readAt_ += bytes;
  return size ? bytes / size : 0;
}

int MusicStream::Seek(void* self, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MusicStream*>(self);
  const auto size = static_cast<ogg_int64_t>(m->file_.size());
  ogg_int64_t to = offset;
  if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(m->readAt_);
  if (whence == SEEK_END) to += size;
  if (to < 0 || to > size) return -1;
  m->readAt_ = static_cast<std::size_t>(to);
  return 0;
}

long MusicStream::Tell(void* self) { return static_cast<long>(static_cast<MusicStream*>(self)->readAt_); }

MusicStream::~MusicStream() {
  if (convert_) SDL_FreeAudioStream(convert_);
  if (open_) ov_clear(&vorbis_);
}

bool MusicStream::Decode() {
  float** pcm = nullptr;
  int section = 0;
  const long got = ov_read_float(&vorbis_, &pcm, kBlockFrames, &section);
  if (got == 0) {
    // The end: on from the first sample, the theme's loop point.
    if (ov_pcm_seek(&vorbis_, 0) != 0) return ++failures_ < kFailuresToGiveUp;
    return true;
  }
  if (got < 0) return ++failures_ < kFailuresToGiveUp;  // a damaged page is skipped
  failures_ = 0;
  block_.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(fileChannels_));
  for (long i = 0; i < got; ++i)
    for (int c = 0; c < fileChannels_; ++c)
      block_[static_cast<std::size_t>(i * fileChannels_ + c)] = pcm[c][i];
  return SDL_AudioStreamPut(convert_, block_.data(), static_cast<int>(block_.size() * sizeof(float))) == 0;
}

bool MusicStream::MixInto(float* out, std::size_t frames, float gainFrom, float gainTo) {
  const int bytes = static_cast<int>(frames * static_cast<std::size_t>(channels_) * sizeof(float));
  while (SDL_AudioStreamAvailable(convert_) < bytes)
    if (!Decode()) return false;
  block_.resize(frames * static_cast<std::size_t>(channels_));
  if (SDL_AudioStreamGet(convert_, block_.data(), bytes) != bytes) return false;
  const float step = frames ? (gainTo - gainFrom) / static_cast<float>(frames) : 0.0f;
  for (std::size_t f = 0; f < frames; ++f) {
    const float gain = gainFrom + step * static_cast<float>(f);
    for (int c = 0; c < channels_; ++c) {
      const std::size_t i = f * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c);
      out[i] += block_[i] * gain;
    }
  }
  return true;
}

}  // namespace platform
