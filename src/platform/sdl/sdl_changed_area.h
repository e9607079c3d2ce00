#pragma once
// The part of the window a frame must draw again: SDL's software renderer keeps the last frame
// in the window's surface, so only where something appeared, went or changed since then (the
// moving sprites over a still backdrop and HUD) is drawn and sent to the screen again.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

class SdlChangedArea {
 public:
  // One drawing of the frame: what it draws (its pixels are the same when this is) and the
  // output pixels it may touch.
  struct Item {
    std::uint64_t signature;
    SDL_Rect rect;
  };

  // Compares the frame's drawings, in drawing order, with the last frame's and returns the
  // rectangles to draw again: disjoint, each a block of whole tiles within `view`. With
  // `everything` (or when most of the view changed) it is `view` alone.
  const std::vector<SDL_Rect>& Update(const std::vector<Item>& items, SDL_Rect view, bool everything);
  // Whether the last Update gave the whole view.
  bool Everything() const { return everything_; }

  static constexpr int kTile = 32;

 private:
  void Mark(const SDL_Rect& r);
  void Build();

  std::vector<Item> last_;
  SDL_Rect view_{};
  int columns_ = 0, rows_ = 0;
  std::vector<std::uint8_t> dirty_;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> where_;  // signature: positions in last_
  std::vector<bool> matched_;
  std::vector<SDL_Rect> rects_;
  bool everything_ = true;
};

}  // namespace platform
