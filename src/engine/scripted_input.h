#pragma once
// Presses and typing scripted by frame number, for automated walks through the screens. A press
// is a finger going down over the named button's centre on its frame and lifting on the next,
// through the same input path as a real touch; typing taps the named field the same way and then
// types into it as the keyboard does.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Engine;

class ScriptedInput {
 public:
  struct Press {
    std::string name;
    std::uint64_t frame = 0;  // the frame the finger goes down (frames since start, from 1)
    bool typing = false;      // a tap on an input field, then `text` typed into it
    std::string text;
  };

  explicit ScriptedInput(std::vector<Press> presses);
  // Installs itself as the engine's scripted-input hook; it must outlive the engine's frames.
  void Install(Engine& engine);
  // Told once for each press that names no active button or field.
  std::function<void(const std::string&)> warn;

  // Finger ids no real finger or pilot uses, one per press so that presses may overlap.
  static constexpr int kFirstFinger = 7;

 private:
  void Run(Engine& engine);
  struct Held {
    std::size_t press;
    Vec2 screen;
  };
  std::vector<Press> presses_;
  std::vector<Held> held_;
};

}  // namespace engine
