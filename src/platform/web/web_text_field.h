#pragma once
// The on-screen keyboard in the browser: while a field is being edited, a real HTML input lies
// over it (text_field.js on the page), so a phone opens its keyboard. What is typed there reaches
// the field through the field's own filter; Done, Enter or leaving the input ends the editing.

#include <string>

#include "engine/handle.h"
#include "engine/ui/widgets.h"

namespace engine {
class Engine;
}  // namespace engine

namespace platform {

class WebTextField {
 public:
  // Once per game frame, before it runs: takes the page's typing into the focused field, then
  // shows, moves or hides the page's input to match the field being edited.
  void Sync(engine::Engine& engine);

 private:
  struct Box {
    float x = 0, y = 0, w = 0, h = 0;  // logical screen pixels, y down
    bool operator==(const Box&) const = default;
  };
  static Box BoxOf(const engine::Engine& engine, const engine::InputField& field);

  engine::Handle<engine::InputField> shown_;
  Box box_;
  std::string sent_;  // the text the page's input holds
};

}  // namespace platform
