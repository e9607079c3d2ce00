#pragma once
// Label text for SDL: the label fonts by size and weight, and rendered texts kept as
// textures while they are in use.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/ui/text_fit.h"
#include "platform/sdl/font_files.h"

namespace platform {

class SdlText : public engine::TextMeasure {
 public:
  // No regular font file: text is off.
  SdlText(SDL_Renderer* renderer, FontFiles fonts);
  ~SdlText() override;
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  bool Available() const { return ready_; }

  struct Rendered {
    SDL_Texture* texture = nullptr;  // white text; tint with colour and alpha mods
    int width = 0, height = 0;
  };
  // `wrapWidth` > 0 breaks lines at that width; "\n" always breaks. align: 0 left, 1 centre, 2 right.
  Rendered Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align);
  // The widest line at that size (0 when text is off); kept while it is asked for.
  float LineWidth(std::string_view text, int pixelSize, bool bold) override;
  // Drops the textures and widths not asked for during the last few frames.
  void EndFrame();

 private:
  TTF_Font* Font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  FontFiles files_;
  bool ready_ = false;
  bool ttfStarted_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  struct Entry {
    Rendered rendered;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::tuple<std::string, int, bool, int, int>, Entry> cache_;
  struct Width {
    float width = 0;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::tuple<std::string, int, bool>, Width> widths_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
