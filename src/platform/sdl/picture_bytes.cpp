#include "platform/sdl/picture_bytes.h"

#include <cstddef>

#if BS_HAVE_SDL_IMAGE
#include <SDL_image.h>
#endif

namespace platform {

namespace {

// An SDL stream over a string: the BMP writer goes back to fill in its header's sizes.
struct Buffer {
  std::string& bytes;
  std::size_t at = 0;
};
Buffer& Of(SDL_RWops* stream) { return *static_cast<Buffer*>(stream->hidden.unknown.data1); }

size_t Write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  Buffer& b = Of(stream);
  const std::size_t n = size * count;
  if (b.bytes.size() < b.at + n) b.bytes.resize(b.at + n);
  b.bytes.replace(b.at, n, static_cast<const char*>(data), n);
  b.at += n;
  return count;
}
Sint64 Size(SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).bytes.size()); }
Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
  Buffer& b = Of(stream);
  const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(b.at) : Size(stream);
  if (base + offset < 0) return SDL_SetError("a seek before the start of a picture");
  b.at = static_cast<std::size_t>(base + offset);
  return base + offset;
}
size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
int Close(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

}  // namespace

bool EncodePicture(SDL_Surface* picture, bool png, std::string& out, std::string& error) {
  out.clear();
  SDL_RWops* stream = SDL_AllocRW();
  if (!picture || !stream) {
    error = picture ? SDL_GetError() : "no picture was taken";
    if (stream) SDL_FreeRW(stream);
    return false;
  }
  Buffer buffer{out};
  stream->size = Size;
  stream->seek = Seek;
  stream->read = Read;
  stream->write = Write;
  stream->close = Close;
  stream->hidden.unknown.data1 = &buffer;
  int result = -1;
#if BS_HAVE_SDL_IMAGE
  result = png ? IMG_SavePNG_RW(picture, stream, 1) : SDL_SaveBMP_RW(picture, stream, 1);
#else
  if (png) {
    SDL_FreeRW(stream);
    error = "this build writes no PNG pictures";
    return false;
  }
  result = SDL_SaveBMP_RW(picture, stream, 1);
#endif
  if (result != 0) error = SDL_GetError();
  return result == 0;
}

}  // namespace platform
