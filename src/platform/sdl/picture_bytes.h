#pragma once
// A picture's file bytes made in memory, so it reaches the disk as every game file does:
// through a temporary file and a rename, never half written under its own name.

#include <SDL.h>

#include <string>

namespace platform {

// PNG (when the build has SDL2_image) or BMP bytes of `picture`; false with `error` set.
bool EncodePicture(SDL_Surface* picture, bool png, std::string& out, std::string& error);

}  // namespace platform
