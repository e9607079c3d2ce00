#include "platform/sdl/sdl_text.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace platform {

namespace {
constexpr std::uint64_t kKeepFrames = 90;
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, FontFiles fonts) : renderer_(renderer), files_(std::move(fonts)) {
  // SDL_ttf counts its users: each one starts and ends it once.
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "Text is off: %s\n", TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  if (files_.regular.empty()) return;
  ready_ = true;
  if (!Font(48, false)) {
    std::fprintf(stderr, "Text is off: cannot open %s\n", files_.regular.c_str());
    ready_ = false;
  }
}

SdlText::~SdlText() {
  for (auto& [key, e] : cache_)
    if (e.rendered.texture) SDL_DestroyTexture(e.rendered.texture);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlText::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(bold ? files_.bold.c_str() : files_.regular.c_str(), pixelSize);
  if (!f && bold) f = TTF_OpenFont(files_.regular.c_str(), pixelSize);
  // A failure is stored as well, so a missing file is not tried again on every call.
  fonts_[key] = f;
  return f;
}

SdlText::Rendered SdlText::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align,
                              bool texture) {
  if (!ready_ || text.empty() || pixelSize <= 0) return {};
  auto it = cache_.find(TextKeys::View{text, pixelSize, bold, wrapWidth, align});
  if (it == cache_.end()) {
    it = cache_.emplace(TextKeys::Key{text, pixelSize, bold, wrapWidth, align}, Entry{}).first;
    it->second.firstUsed = frame_;
    Render(it->second, text, pixelSize, bold, wrapWidth, align);
  }
  Entry& e = it->second;
  e.lastUsed = frame_;
  e.rendered.age = frame_ - e.firstUsed;
  if (texture && !e.rendered.texture && e.rendered.coverage) {
    // White, the coverage as its alpha.
    std::vector<Uint32> pixels(e.mask.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = (Uint32{e.mask[i]} << 24) | 0x00ffffffu;
    e.rendered.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           e.rendered.width, e.rendered.height);
    if (e.rendered.texture) {
      SDL_UpdateTexture(e.rendered.texture, nullptr, pixels.data(), e.rendered.width * 4);
      SDL_SetTextureBlendMode(e.rendered.texture, SDL_BLENDMODE_BLEND);
    }
  }
  return e.rendered;
}

float SdlText::LineWidth(std::string_view text, int pixelSize, bool bold) {
  if (!ready_ || text.empty() || pixelSize <= 0) return 0;
  if (auto it = widths_.find(WidthKeys::View{text, pixelSize, bold}); it != widths_.end()) {
    it->second.lastUsed = frame_;
    return it->second.width;
  }
  int widest = 0;
  if (TTF_Font* font = Font(pixelSize, bold)) {
    std::size_t from = 0;
    while (from <= text.size()) {
      const std::size_t end = std::min(text.find('\n', from), text.size());
      const std::string line(text.substr(from, end - from));
      int w = 0, h = 0;
      if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
      from = end + 1;
    }
  }
  widths_.emplace(WidthKeys::Key{std::string(text), pixelSize, bold}, Width{static_cast<float>(widest), frame_});
  return static_cast<float>(widest);
}

void SdlText::Render(Entry& e, const std::string& text, int pixelSize, bool bold, int wrapWidth, int align) {
  e.rendered.id = ++rendered_;
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return;
  TTF_SetFontWrappedAlign(font, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                             : TTF_WRAPPED_ALIGN_CENTER);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
  if (!s) return;
  e.rendered.width = s->w;
  e.rendered.height = s->h;
  if (!masks_) {
    e.rendered.texture = SDL_CreateTextureFromSurface(renderer_, s);
    if (e.rendered.texture) SDL_SetTextureBlendMode(e.rendered.texture, SDL_BLENDMODE_BLEND);
  } else if (SDL_LockSurface(s) == 0) {
    // White text: the alpha is all there is.
    e.mask.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    const SDL_PixelFormat& f = *s->format;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x)
        e.mask[static_cast<std::size_t>(y * s->w + x)] =
            static_cast<std::uint8_t>(((row[x] & f.Amask) >> f.Ashift) << f.Aloss);
    }
    SDL_UnlockSurface(s);
    e.rendered.coverage = e.mask.data();
  }
  SDL_FreeSurface(s);
}

void SdlText::EndFrame() {
  ++frame_;
  std::erase_if(cache_, [this](auto& kv) {
    if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
    if (kv.second.rendered.texture) SDL_DestroyTexture(kv.second.rendered.texture);
    return true;
  });
  std::erase_if(widths_, [this](auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace platform
