#include "platform/sdl/sdl_gl_rasteriser.h"

#ifndef __EMSCRIPTEN__
#include <SDL_opengl.h>

#include <array>
#include <cstring>
#endif

namespace platform {

bool GlDrawsInSoftware(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
  // The browser does not say how its WebGL draws.
  (void)renderer;
  return false;
#else
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  // SDL's GL renderers leave their context current.
  if (!SDL_GL_GetCurrentContext()) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  if (!name) return false;
  constexpr std::array kSoftwareRasterisers{"llvmpipe", "softpipe", "swrast", "SwiftShader"};
  for (const char* software : kSoftwareRasterisers)
    if (std::strstr(name, software)) return true;
  return false;
#endif
}

}  // namespace platform
