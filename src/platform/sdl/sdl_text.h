#pragma once
// Label text for SDL: the label fonts by size and weight, and rendered texts kept while they
// are in use, as textures or as coverage masks (for the sprite atlas and the compositor).

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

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

  // From now on texts come as coverage masks, and as textures only when asked for.
  void UseMasks() { masks_ = true; }

  struct Rendered {
    SDL_Texture* texture = nullptr;          // white text; tint with colour and alpha mods
    const std::uint8_t* coverage = nullptr;  // with masks: one byte a pixel, `width` to a row
    int width = 0, height = 0;
    std::uint64_t id = 0;  // this rendering's own number, never given to another
    std::uint64_t age = 0;  // frames since it was rendered
  };
  // `wrapWidth` > 0 breaks lines at that width; "\n" always breaks. align: 0 left, 1 centre, 2 right.
  // With masks, `texture` asks for the texture too.
  Rendered Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align, bool texture = false);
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
  bool masks_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  struct Entry {
    Rendered rendered;
    std::vector<std::uint8_t> mask;
    std::uint64_t firstUsed = 0, lastUsed = 0;
  };
  void Render(Entry& e, const std::string& text, int pixelSize, bool bold, int wrapWidth, int align);
  // Both caches are looked up without copying the text: a key's first element is its words.
  template <typename... Rest>
  struct ByWords {
    using Key = std::tuple<std::string, Rest...>;
    using View = std::tuple<std::string_view, Rest...>;
    struct Less {
      using is_transparent = void;
      static View Of(const Key& k) {
        return std::apply([](const std::string& words, const Rest&... rest) { return View{words, rest...}; }, k);
      }
      static View Of(const View& k) { return k; }
      template <typename A, typename B>
      bool operator()(const A& a, const B& b) const { return Of(a) < Of(b); }
    };
  };
  using TextKeys = ByWords<int, bool, int, int>;  // words, size, bold, wrap width, align
  using WidthKeys = ByWords<int, bool>;           // words, size, bold
  std::map<TextKeys::Key, Entry, TextKeys::Less> cache_;
  struct Width {
    float width = 0;
    std::uint64_t lastUsed = 0;
  };
  std::map<WidthKeys::Key, Width, WidthKeys::Less> widths_;
  std::uint64_t frame_ = 0;
  std::uint64_t rendered_ = 0;
};

}  // namespace platform
