#pragma once
// Whether a renderer's GL draws on the CPU (Mesa's llvmpipe, as under Xvfb, or another software
// rasteriser). There every pixel a frame touches costs CPU time, so the frame avoids work a GPU
// does for free.

#include <SDL.h>

namespace platform {

bool GlDrawsInSoftware(SDL_Renderer* renderer);

}  // namespace platform
